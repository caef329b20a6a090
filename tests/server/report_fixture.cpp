/*
 * Prepares the data of the report's tests and reads the report's markup back with regular
 * expressions. Data goes in by three routes: SQL on the service's database, a second Store opened
 * from the same settings, and HTTP requests to the running service. Uploads have to exist before
 * setUploadTimes() can change their times.
 */
#include "report_fixture.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <nlohmann/json.hpp>

#include "teachers.h"

namespace facets::service::testing {

HeaderList bearer(const QByteArray& token) { return {{"Authorization", "Bearer " + token}}; }

// `pattern` needs a capture group, since group 1 is what is returned. The dot also matches line
// breaks, so an element may span several lines.
std::vector<std::string> matches(const std::string& text, const QString& pattern) {
  std::vector<std::string> out;
  auto it = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
                .globalMatch(QString::fromStdString(text));
  while (it.hasNext()) out.push_back(it.next().captured(1).toStdString());
  return out;
}

std::vector<std::string> listedLogins(const std::string& page) {
  return matches(page, R"(<span class="login">(.*?)</span>)");
}

std::vector<std::string> rowCells(const std::string& page, const std::string& id) {
  const auto rows = matches(page, QString(R"(<tr[^>]* data-id="%1">(.*?)</tr>)").arg(id.c_str()));
  // An id that is absent or occurs twice gives an empty list, so a caller never reads the wrong
  // row.
  if (rows.size() != 1) return {};
  std::vector<std::string> cells;
  // Tags inside a cell are removed: `<td><a href="x">Bia</a></td>` gives "Bia". Character entities
  // stay as written.
  for (const std::string& cell : matches(rows[0], "<td[^>]*>(.*?)</td>"))
    cells.push_back(QString::fromStdString(cell).remove(QRegularExpression("<[^>]*>")).toStdString());
  return cells;
}

void ReportTestBase::SetUp() {
  ServiceTest::SetUp();
  // A skip or fatal failure in the base only returns from its own SetUp, so it has to be checked
  // here before starting.
  if (IsSkipped() || HasFatalFailure()) return;
  start(kReportIni);
}

std::unique_ptr<Store> ReportTestBase::openOwnStore() const {
  QString error;
  const auto config = loadConfig(iniPath(), &error);
  // Not an ASSERT, which cannot be used in a function that returns a value; a failure gives the
  // caller null.
  EXPECT_TRUE(config) << error.toStdString();
  return config ? openStore(*config, sqliteFile()) : nullptr;
}

void ReportTestBase::enrol(const std::string& login, const std::string& fullName, const std::string& course,
                           const std::string& branch, const std::string& matricula) {
  withDatabase([&](QSqlDatabase& db) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare("INSERT INTO accounts (login, matricula, name, full_name, course_name, active, "
                          "branch) VALUES (?, ?, ?, ?, ?, 1, ?)"));
    // The order must follow the column list; fullName is bound twice, for name and full_name.
    for (const std::string* v : {&login, &matricula, &fullName, &fullName, &course, &branch})
      q.addBindValue(QString::fromStdString(*v));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  });
}

void ReportTestBase::enrolAll(const std::vector<Student>& students) {
  const auto store = openOwnStore();
  ASSERT_TRUE(store);
  store->importStudents(students);
  store->releaseThread();
}

QByteArray ReportTestBase::teacherSession(const std::string& login, const std::vector<TeacherScope>& scopes,
                                          bool admin) {
  const auto store = openOwnStore();
  Teacher t;
  t.login = login;
  t.fullName = "Prof. " + login;
  t.passwordHash = hashPassword("senha-de-" + login);
  t.admin = admin;
  t.scopes = scopes;
  store->addTeacher(t);
  store->releaseThread();
  // Signs in through the service's own login form, with the password derived from the login: "ana"
  // has "senha-de-ana".
  const HttpAnswer in = loginWith(form({{"usuario", login}, {"senha", "senha-de-" + login}}));
  EXPECT_EQ(in.status, 303) << in.text();
  // Keeps the name=value pair and drops the attributes: "s=abc; HttpOnly" becomes "s=abc", ready
  // to send as a Cookie header.
  return in.header("Set-Cookie").split(';')[0];
}

std::string ReportTestBase::upload(const std::string& matricula, const std::string& email,
                                   const std::map<std::string, int>& counters) {
  EXPECT_EQ(post(kSaveData, uploadForm(matricula, email, counterValues(counters))).status, 200);
  // The id is read by downloading the same student again and taking the first element; it is empty
  // if that element has no id.
  const HttpAnswer row = post(kLoadUser, downloadForm(matricula, email));
  return nlohmann::json::parse(row.text()).at(0).value("id", "");
}

void ReportTestBase::setUploadTimes(const std::map<std::string, std::string>& byEmail) {
  stop();
  withDatabase([&](QSqlDatabase& db) {
    for (const auto& [email, time] : byEmail) {
      QSqlQuery q(db);
      ASSERT_TRUE(q.prepare("UPDATE progress SET uploaded_at = ? WHERE email = ?"));
      q.addBindValue(QString::fromStdString(time));
      q.addBindValue(QString::fromStdString(email));
      ASSERT_TRUE(q.exec());
      // Fails for an email without an upload (0 rows) and for one with several (2 or more).
      ASSERT_EQ(q.numRowsAffected(), 1) << email;
    }
  });
  // The service comes back with kReportIni, so settings a test passed to an earlier start() are
  // not kept.
  start(kReportIni);
}

}  // namespace facets::service::testing
