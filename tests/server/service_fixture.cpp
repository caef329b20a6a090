/*
 * Gives each test its own running service with a fresh store and seed files, and sends it HTTP
 * requests that block until answered. SetUp creates the PostgreSQL database if one is wanted,
 * writes the seeds and calls start, which writes the ini file and has another load it and listen
 * on a free port. An empty postgresDatabase_ means SQLite, and that one field decides the ini
 * text, the reset, direct access and the final drop. TearDown stops the service before it drops
 * the database.
 */
#include "service_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include "progress_fields.h"

namespace facets::service::testing {
namespace {

// Turns an asynchronous reply into a plain return value by running a local event loop for at most
// 10 seconds. A timeout returns a default HttpAnswer, and a reply that failed before any HTTP
// status arrived has status 0. Takes over the reply and disposes of it.
HttpAnswer wait(QNetworkReply* reply) {
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  // A reply that is already finished will not signal again, so entering the loop would sit out the
  // whole timeout.
  if (!reply->isFinished()) loop.exec();
  HttpAnswer answer;
  if (reply->isFinished()) {
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    for (const auto& [name, value] : reply->rawHeaderPairs()) answer.headers.emplace_back(name, value);
  }
  // Ends a request that timed out and does nothing to a finished one.
  reply->abort();
  reply->deleteLater();
  return answer;
}

// Created on first use, which must come after the QCoreApplication exists, and never deleted, so
// its destructor cannot run after the application is gone. Without a proxy, requests to the local
// service go straight to it.
QNetworkAccessManager& manager() {
  static QNetworkAccessManager* nam = [] {
    auto* m = new QNetworkAccessManager;
    m->setProxy(QNetworkProxy::NoProxy);
    return m;
  }();
  return *nam;
}

// Three different cases: an active account with a matricula, an active one without, and an
// inactive one.
constexpr char kAccounts[] = R"([
  {"login": "ana.souza", "matricula": "1001", "name": "Ana", "full_name": "Ana Beatriz Souza",
   "course_name": "Kids 2"},
  {"login": "bia.lima", "name": "Beatriz", "full_name": "Beatriz Lima", "course_name": "Teens 1"},
  {"login": "caio.rocha", "matricula": "1003", "name": "Caio", "full_name": "Caio Rocha",
   "course_name": "Kids 1", "active": false}
])";

// Runs `sql` on the PostgreSQL server's maintenance database (the server and
// user come from libpq's environment: PGHOST, PGPORT, PGUSER).
void adminExec(const QString& sql) {
  // Connection names are global in Qt. The inner block destroys the query and the database handle
  // first, because removeDatabase expects that nothing uses the connection any more.
  const QString name = QStringLiteral("facets-test-admin");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setDatabaseName(QStringLiteral("postgres"));
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

// An empty name adds no text at all, which leaves the choice of store to the configuration's
// default.
QByteArray storeIni(const QString& postgresDatabase) {
  if (postgresDatabase.isEmpty()) return {};
  return "[store]\nkind=postgresql\n[postgresql]\ndatabase=" + postgresDatabase.toUtf8() + "\n";
}

}  // namespace

bool onPostgres() { return qEnvironmentVariable("FACETS_SERVICE_STORE") == QLatin1String("postgresql"); }

HttpAnswer httpPost(const QString& url, const QByteArray& body) {
  QNetworkRequest request{QUrl(url)};
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  return wait(manager().post(request, body));
}

HttpAnswer httpGet(const QString& url) { return wait(manager().get(QNetworkRequest{QUrl(url)})); }

// Redirects are not followed and cookies are neither stored nor sent by themselves, so a test sees
// the raw answer and must pass any cookie in `headers`.
HttpAnswer httpSend(const QByteArray& method, const QString& url, const HeaderList& headers,
                    const QByteArray& body) {
  QNetworkRequest request{QUrl(url)};
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  if (!body.isEmpty())
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  // Applied after the default content type, so a Content-Type given by the caller replaces it.
  for (const auto& [name, value] : headers) request.setRawHeader(name, value);
  return wait(manager().sendCustomRequest(request, method, body));
}

// Ignores case and returns the first match. An absent header and an empty one both give an empty
// result.
QByteArray HttpAnswer::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QByteArray form(const FormFields& fields) { return QByteArray::fromStdString(encodeForm(fields)); }

// `values` follows the order of counters(). A list that is too short throws from at(), and surplus
// values are ignored. The token stays first because withToken replaces the front field.
FormFields uploadForm(const std::string& matricula, const std::string& email,
                      const std::vector<std::string>& values) {
  FormFields f = {{"myform_hash", kAccountToken}, {"app_id", "1"}, {"Matricula", matricula},
                  {"Email", email}};
  for (std::size_t i = 0; i < counters().size(); ++i) f.emplace_back(counters()[i].field, values.at(i));
  return f;
}

// The field names are lower-case here, while uploadForm sends "Matricula" and "Email".
FormFields downloadForm(const std::string& matricula, const std::string& email) {
  return {{"myform_hash", kAccountToken}, {"app_id", "1"}, {"matricula", matricula}, {"email", email}};
}

// Builds the list uploadForm expects from just the columns a test cares about, with "0" for the
// others. A column name that no counter has is dropped silently, so a typo shows up as a zero.
std::vector<std::string> counterValues(const std::map<std::string, int>& byColumn) {
  std::vector<std::string> v;
  for (const Counter& c : counters()) {
    const auto it = byColumn.find(c.column);
    v.push_back(std::to_string(it == byColumn.end() ? 0 : it->second));
  }
  return v;
}

// Creates missing parent folders and replaces an existing file. The bytes are flushed when `file`
// closes on return. A failed open ends only this function, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

void ServiceTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  if (onPostgres()) {
    // Skipping here leaves postgresDatabase_ empty, so TearDown has nothing to drop.
    if (qEnvironmentVariableIsEmpty("FACETS_TEST_POSTGRES"))
      GTEST_SKIP() << "no PostgreSQL server; scripts/with-postgres starts one";
    // The process id and a random number keep test processes that share a server apart. The name
    // has only lower-case letters, digits and underscores, so it can go into SQL unquoted.
    postgresDatabase_ = QStringLiteral("facets_test_%1_%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QRandomGenerator::global()->generate());
    ASSERT_NO_FATAL_FAILURE(adminExec(QStringLiteral("CREATE DATABASE ") + postgresDatabase_));
  }
  writeFile(path("seeds/accounts.json"), kAccounts);
  writeFile(path("seeds/directory.json"), kDirectoryRows);
  // The first matricula link is an absolute URL and the other seven are local paths, so both kinds
  // are seeded.
  writeFile(path("seeds/links.json"), R"({
    "facets1-link1-matricula": "https://practice.example/activity/checkpoint-1-12/?m=@VAR@",
    "facets1-link2-matricula": "/activity/checkpoint-2-12/?matricula=@VAR@",
    "facets1-link3-matricula": "/activity/checkpoint-3-12/?matricula=@VAR@",
    "facets1-link4-matricula": "/activity/checkpoint-4-12/?matricula=@VAR@",
    "facets1-link1-email": "/activity/checkpoint-1-12/?email=@VAR@",
    "facets1-link2-email": "/activity/checkpoint-2-12/?email=@VAR@",
    "facets1-link3-email": "/activity/checkpoint-3-12/?email=@VAR@",
    "facets1-link4-email": "/activity/checkpoint-4-12/?email=@VAR@"
  })");
  start();
}

// The service goes first so that it is not using the database when it is dropped. FORCE ends any
// session still left.
void ServiceTest::TearDown() {
  stop();
  if (!postgresDatabase_.isEmpty())
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(postgresDatabase_));
}

// Can be called again within a test to restart with other settings, since it stops the old service
// and rewrites the ini file. `extraIni` lands at the end, so it must open with its own section
// header, as in "[limits]", or its keys would join the section before it.
void ServiceTest::start(const QByteArray& extraIni) {
  stop();
  writeFile(iniPath(), QByteArray("[tokens]\naccount=") + kAccountToken + "\nemail_check=" + kEmailToken +
                           "\n[partner]\nmail_domain=" + kDomain +
                           "\n[seed]\naccounts=../seeds/accounts.json\ndirectory=../seeds/directory.json"
                           "\nlinks=../seeds/links.json\n"
                           // The tests' students who have no partner account.
                           "[identity]\nemail_domains=escola.test\n" +
                           storeIni(postgresDatabase_) + extraIni);
  service_ = another();
  ASSERT_TRUE(service_);
}

// Builds a service from the current ini file without touching service_, so a test can run a second
// one on the same store. Port 0 lets the system pick a free port. Returns null if the
// configuration does not load, but a failed listen is only recorded and the service is still
// returned.
std::unique_ptr<SchoolService> ServiceTest::another() const {
  QString error;
  const auto config = loadConfig(iniPath(), &error);
  EXPECT_TRUE(config) << error.toStdString();
  if (!config) return nullptr;
  auto service = std::make_unique<SchoolService>(*config, sqliteFile());
  EXPECT_NE(service->listen(QHostAddress::LocalHost, 0), 0);
  return service;
}

void ServiceTest::resetDatabase() {
  if (postgresDatabase_.isEmpty()) {
    // The write-ahead log and shared-memory files belong to the SQLite file and go with it, or old
    // data could outlive the reset. Removing a file that is not there does no harm.
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(sqliteFile() + QLatin1String(suffix));
    return;
  }
  adminExec(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(postgresDatabase_));
  adminExec(QStringLiteral("CREATE DATABASE ") + postgresDatabase_);
}

// For PostgreSQL only, as it needs a database name. The admin session is connected to "postgres",
// so the filter does not match it and it does not cut itself off.
void ServiceTest::cutDatabaseConnections() {
  adminExec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1'")
                .arg(postgresDatabase_));
}

// Opens a second connection to the store, past the service, for the length of one call. The
// callback must not keep the handle or a query beyond its return, and calls must not be nested
// because the connection name is fixed.
void ServiceTest::withDatabase(const std::function<void(QSqlDatabase&)>& use) const {
  const QString name = QStringLiteral("facets-test-direct");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(
        postgresDatabase_.isEmpty() ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
    db.setDatabaseName(postgresDatabase_.isEmpty() ? sqliteFile() : postgresDatabase_);
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    use(db);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

}  // namespace facets::service::testing
