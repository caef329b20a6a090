#include "store.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "progress_fields.h"

namespace facets::service {
namespace {

QVariant text(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QVariant& v) { return v.toString().toStdString(); }

[[noreturn]] void fail(const QString& what, const QSqlError& error) {
  throw StoreError((what + ": " + error.text()).toStdString());
}

QSqlQuery prepare(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (!query.prepare(sql)) fail("prepare", query.lastError());
  return query;
}

void run(QSqlQuery& query) {
  if (!query.exec()) fail("query", query.lastError());
}

QString counterColumns(const QString& eachFormat) {
  QStringList parts;
  for (const Counter& c : counters()) parts << eachFormat.arg(QString::fromStdString(c.column));
  return parts.join(", ");
}

// Schema steps; the database's user_version counts those applied.
QStringList migrationSteps(int step) {
  if (step == 0) {
    return {
        "CREATE TABLE accounts (id INTEGER PRIMARY KEY, login TEXT NOT NULL UNIQUE COLLATE "
        "NOCASE, matricula TEXT NOT NULL, name TEXT NOT NULL, full_name TEXT NOT NULL, "
        "course_name TEXT NOT NULL, active INTEGER NOT NULL)",
        "CREATE TABLE progress (id INTEGER PRIMARY KEY, matricula TEXT NOT NULL, email TEXT "
        "NOT NULL, app_id TEXT NOT NULL, uploaded_at TEXT NOT NULL, " +
            counterColumns("%1 INTEGER NOT NULL") + ", UNIQUE (matricula, email))",
        "CREATE TABLE links (position INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, "
        "template TEXT NOT NULL)",
        "CREATE TABLE directory (position INTEGER PRIMARY KEY, row TEXT NOT NULL)",
    };
  }
  return {};
}

QString selectProgress() {
  return "SELECT id, uploaded_at, app_id, matricula, email, " + counterColumns("%1") +
         " FROM progress";
}

// A row of selectProgress().
Progress readProgress(const QSqlQuery& query) {
  Progress p{query.value(0).toLongLong(), text(query.value(1)), text(query.value(2)),
             text(query.value(3)), text(query.value(4)), {}};
  for (std::size_t i = 0; i < counters().size(); ++i)
    p.values.push_back(query.value(static_cast<int>(5 + i)).toInt());
  return p;
}

// The sum of the counter columns that start with `prefix`.
QString timeSum(const std::string& prefix) {
  QStringList columns;
  for (const Counter& c : counters())
    if (c.column.starts_with(prefix)) columns << QString::fromStdString(c.column);
  return "(" + columns.join(" + ") + ")";
}

QStringList orderTerms(ProgressOrder order) {
  switch (order) {
    case ProgressOrder::Matricula: return {"matricula"};
    case ProgressOrder::Email: return {"email COLLATE NOCASE"};
    case ProgressOrder::UploadedAt: return {"uploaded_at"};
    case ProgressOrder::WwDone: return {"ww_feitas", "ww_total"};
    case ProgressOrder::WwTime: return {timeSum("ww_tempo_")};
    case ProgressOrder::ArDone: return {"ar_feitas", "ar_total"};
    case ProgressOrder::ArTime: return {timeSum("ar_tempo_")};
    case ProgressOrder::MvDone: return {"mv_feitas", "mv_total"};
    case ProgressOrder::MvTime: return {timeSum("mv_tempo_")};
  }
  return {"id"};
}

QString newConnectionName() {
  static QAtomicInt next;
  return QString("facets-service-%1").arg(next.fetchAndAddRelaxed(1));
}

}  // namespace

std::unique_ptr<Store> Store::open(const QString& file) {
  const QString name = newConnectionName();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(file);
    if (!db.open()) {
      const QSqlError error = db.lastError();
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(name);
      fail("open " + file, error);
    }
  }
  std::unique_ptr<Store> store(new Store(name));
  store->migrate();
  return store;
}

Store::Store(QString connection) : connection_(std::move(connection)) {}

Store::~Store() {
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
}

template <typename Fn>
void Store::inTransaction(Fn&& fn) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!db.transaction()) fail("begin", db.lastError());
  try {
    fn(db);
  } catch (...) {
    db.rollback();
    throw;
  }
  if (!db.commit()) fail("commit", db.lastError());
}

void Store::migrate() {
  QSqlQuery version(QSqlDatabase::database(connection_, false));
  if (!version.exec("PRAGMA user_version") || !version.next()) fail("schema version", version.lastError());
  for (int step = version.value(0).toInt();; ++step) {
    const QStringList statements = migrationSteps(step);
    if (statements.isEmpty()) break;
    inTransaction([&](QSqlDatabase& db) {
      for (const QString& sql : statements) {
        QSqlQuery query(db);
        if (!query.exec(sql)) fail("migrate", query.lastError());
      }
      // PRAGMA takes no bound parameters; `step` is ours.
      QSqlQuery bump(db);
      if (!bump.exec(QString("PRAGMA user_version = %1").arg(step + 1))) fail("migrate", bump.lastError());
    });
  }
}

bool Store::hasRows(const char* table) const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec(QString("SELECT EXISTS (SELECT 1 FROM %1)").arg(table)) || !query.next())
    fail("count", query.lastError());
  return query.value(0).toBool();
}

bool Store::hasAccounts() const { return hasRows("accounts"); }
bool Store::hasDirectory() const { return hasRows("directory"); }
bool Store::hasLinks() const { return hasRows("links"); }

void Store::addAccounts(const std::vector<Account>& accounts) {
  inTransaction([&](QSqlDatabase& db) {
    QSqlQuery query = prepare(db,
                              "INSERT INTO accounts (login, matricula, name, full_name, "
                              "course_name, active) VALUES (?, ?, ?, ?, ?, ?)");
    for (const Account& a : accounts) {
      query.addBindValue(text(a.login));
      query.addBindValue(text(a.matricula));
      query.addBindValue(text(a.name));
      query.addBindValue(text(a.fullName));
      query.addBindValue(text(a.courseName));
      query.addBindValue(a.active ? 1 : 0);
      run(query);
    }
  });
}

void Store::addDirectory(const std::vector<std::string>& rowsJson) {
  inTransaction([&](QSqlDatabase& db) {
    QSqlQuery query = prepare(db, "INSERT INTO directory (row) VALUES (?)");
    for (const std::string& row : rowsJson) {
      query.addBindValue(text(row));
      run(query);
    }
  });
}

void Store::addLinks(const Links& links) {
  inTransaction([&](QSqlDatabase& db) {
    QSqlQuery query = prepare(db, "INSERT INTO links (key, template) VALUES (?, ?)");
    for (const auto& [key, tmpl] : links) {
      query.addBindValue(text(key));
      query.addBindValue(text(tmpl));
      run(query);
    }
  });
}

std::optional<Account> Store::findAccount(const std::string& login) const {
  QSqlQuery query = prepare(QSqlDatabase::database(connection_, false),
                            "SELECT login, matricula, name, full_name, course_name, active "
                            "FROM accounts WHERE login = ?");
  query.addBindValue(text(login));
  run(query);
  if (!query.next()) return std::nullopt;
  return Account{text(query.value(0)), text(query.value(1)), text(query.value(2)),
                 text(query.value(3)), text(query.value(4)), query.value(5).toBool()};
}

void Store::saveProgress(const Progress& p) {
  QStringList placeholders;
  for (std::size_t i = 0; i < counters().size(); ++i) placeholders << "?";
  const QString sql =
      "INSERT INTO progress (matricula, email, app_id, uploaded_at, " + counterColumns("%1") +
      ") VALUES (?, ?, ?, ?, " + placeholders.join(", ") +
      ") ON CONFLICT (matricula, email) DO UPDATE SET app_id = excluded.app_id, uploaded_at = "
      "excluded.uploaded_at, " +
      counterColumns("%1 = excluded.%1");
  QSqlQuery query = prepare(QSqlDatabase::database(connection_, false), sql);
  query.addBindValue(text(p.matricula));
  query.addBindValue(text(p.email));
  query.addBindValue(text(p.appId));
  query.addBindValue(text(p.uploadedAt));
  for (const std::int32_t v : p.values) query.addBindValue(v);
  run(query);
}

std::optional<Progress> Store::findProgress(const std::string& matricula,
                                            const std::string& email) const {
  QSqlQuery query = prepare(QSqlDatabase::database(connection_, false),
                            selectProgress() + " WHERE matricula = ? AND email = ?");
  query.addBindValue(text(matricula));
  query.addBindValue(text(email));
  run(query);
  if (!query.next()) return std::nullopt;
  return readProgress(query);
}

std::optional<Progress> Store::findProgress(std::int64_t id) const {
  QSqlQuery query =
      prepare(QSqlDatabase::database(connection_, false), selectProgress() + " WHERE id = ?");
  query.addBindValue(static_cast<qlonglong>(id));
  run(query);
  if (!query.next()) return std::nullopt;
  return readProgress(query);
}

std::vector<Progress> Store::listProgress(ProgressOrder order, bool descending) const {
  // Only fixed terms reach the statement: the order and direction are enums.
  QString sql = selectProgress() + " ORDER BY ";
  const char* dir = descending ? " DESC" : " ASC";
  for (const QString& term : orderTerms(order)) sql += term + dir + ", ";
  sql += "id ASC";
  QSqlQuery query = prepare(QSqlDatabase::database(connection_, false), sql);
  run(query);
  std::vector<Progress> out;
  while (query.next()) out.push_back(readProgress(query));
  return out;
}

Links Store::links() const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec("SELECT key, template FROM links ORDER BY position")) fail("links", query.lastError());
  Links out;
  while (query.next()) out.emplace_back(text(query.value(0)), text(query.value(1)));
  return out;
}

std::vector<std::string> Store::directoryRows() const {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec("SELECT row FROM directory ORDER BY position")) fail("directory", query.lastError());
  std::vector<std::string> out;
  while (query.next()) out.push_back(text(query.value(0)));
  return out;
}

}  // namespace facets::service
