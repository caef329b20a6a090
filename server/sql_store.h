#pragma once
// The store on QtSql, in an SQLite and a PostgreSQL dialect: each thread
// that reads gets a connection of its own (opened on first use, with its
// prepared statements kept), and one writer thread stores the uploads by
// group commit. The dialects differ in driver, connection set-up, column
// types, case-insensitive comparison and schema bookkeeping.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "group_commit.h"
#include "store.h"

namespace facets::service {

// Writes the group commit's batches with statements prepared on a
// connection, within the transaction the store began: each row's upsert,
// then its history entry, row after row in the batch's order; throws
// StoreError when a row fails.
class RowWriter {
 public:
  virtual ~RowWriter() = default;
  virtual void write(const std::vector<Progress>& rows) = 0;
};

// The day of an upload's history entry.
inline std::string historyDay(const Progress& p) { return p.day.empty() ? p.uploadedAt.substr(0, 10) : p.day; }

// Finds a student's progress row with one statement prepared on a
// connection; throws StoreError when the lookup fails.
class RowReader {
 public:
  virtual ~RowReader() = default;
  virtual std::optional<Progress> find(const std::string& matricula, const std::string& email) = 0;
};

// The counters of a progress row as the store's select gives them: the
// values joined by ','. Throws StoreError when they are not that.
std::vector<std::int32_t> parseCounters(std::string_view packed);

// What differs between the databases.
struct SqlDialect {
  // Column types of the schema.
  struct Types {
    QString id;         // integer key given in insertion order
    QString text;       // text compared byte by byte
    QString login;      // the login column: unique whatever its case
    QStringList extra;  // statements after the first tables (indexes)
  };

  QString driver;       // the QtSql driver
  QString description;  // the database, for error messages
  std::function<void(QSqlDatabase&)> configure;  // before opening
  QStringList connectionSetup;                   // statements after opening
  QString beginWrite;                            // starts a writing transaction
  QStringList setupLock;  // first statements of a transaction that migrates or seeds
  // Within that transaction.
  std::function<int(QSqlQuery&)> schemaVersion;
  std::function<QStringList(int version)> setSchemaVersion;
  Types types;
  std::function<QString(const QString& expression)> caseless;
  // The mark of an integer in the format() function's pattern.
  QString formatInteger;
  // A writer on the database's own handle running `upsert` (its values:
  // matricula, email, app_id, uploaded_at, the counters, then the seconds
  // the row books twice) and then `history` (day, matricula, email), where
  // binding through QtSql, or a round trip to the server for each, costs
  // more than the write itself; empty: the QtSql statements.
  std::function<std::unique_ptr<RowWriter>(QSqlDatabase& db, const QString& upsert,
                                           const QString& history)>
      rowWriter;
  // The database takes the upsert's returned row into the history's insert
  // in one statement (WITH ... RETURNING): `rowWriter` then gets that as
  // `upsert` (its values: the upsert's, then the day) and no `history`.
  bool upsertReturnsRow = false;
  // The upsert returns the history's values (RETURNING, as a statement of
  // its own): `rowWriter` then gets `upsert` returning progress id, time
  // booked before the upload, time booked, stamps, cards and screens, and
  // `history` taking the day and then those.
  bool upsertReturnsHistory = false;
  // The same for the lookup by student (`select`: its columns id,
  // uploaded_at, app_id, matricula, email and the counters as one text).
  std::function<std::unique_ptr<RowReader>(QSqlDatabase& db, const QString& select)> rowReader;
  // Run by the store's maintenance thread every `upkeepEvery`, off the
  // writer's path (SQLite's WAL checkpoint); empty: none.
  QString upkeep;
  std::chrono::milliseconds upkeepEvery{0};
};

SqlDialect sqliteDialect(const QString& file);
struct PostgresSettings;
SqlDialect postgresDialect(const PostgresSettings& settings);

class SqlStore final : public Store {
 public:
  // Connects, brings the schema up to date and starts the writer.
  explicit SqlStore(SqlDialect dialect);
  ~SqlStore() override;

  bool hasAccounts() const override;
  bool hasDirectory() const override;
  bool hasLinks() const override;
  void seedAccounts(const std::vector<Account>& accounts) override;
  void seedDirectory(const std::vector<std::string>& rowsJson) override;
  void seedLinks(const Links& links) override;

  std::optional<Account> findAccount(const std::string& login) const override;
  void saveProgress(Progress progress, Saved saved) override;
  std::optional<Progress> findProgress(const std::string& matricula,
                                       const std::string& email) const override;
  std::optional<Progress> findProgress(std::int64_t id) const override;
  std::vector<Progress> listProgress(ProgressOrder order, bool descending) const override;
  Links links() const override;
  std::vector<std::string> directoryRows() const override;

  void addSession(const std::string& key, std::int64_t expiresAt, std::int64_t now) override;
  bool sessionValid(const std::string& key, std::int64_t now) const override;
  void endSession(const std::string& key) override;

  // sql_store_admin.cpp
  int importStudents(const std::vector<Student>& students) override;
  std::vector<Student> students() const override;
  std::vector<DirectoryEntry> directoryEntries() const override;
  void addDirectoryRow(const std::string& rowJson) override;
  void removeDirectoryRow(std::int64_t position) override;
  void setLink(const std::string& key, const std::string& tmpl) override;
  bool removeLink(const std::string& key) override;
  void endAllSessions() override;

  // sql_store_report.cpp
  std::vector<StudentRow> listStudents(const StudentQuery& query) const override;
  StudentTotals studentTotals(const StudentQuery& query, bool withFigures) const override;
  std::optional<Enrolment> enrolmentOf(const Progress& row, const std::string& mailDomain) const override;
  bool mayRead(const ReportReader& reader, const std::string& branch,
               const std::string& courseName) const override;
  std::vector<HistoryDay> history(std::int64_t progressId, const std::string& fromDay) const override;
  std::vector<TeacherScope> classes(const ReportReader& reader) const override;
  std::int64_t addTeacher(const Teacher& teacher) override;
  std::optional<Teacher> findTeacher(const std::string& login) const override;
  std::optional<Teacher> findTeacher(std::int64_t id) const override;
  std::vector<Teacher> teachers() const override;
  bool setTeacherPassword(const std::string& login, const std::string& passwordHash) override;
  bool setTeacherScopes(const std::string& login, bool admin, const std::vector<TeacherScope>& scopes) override;
  bool removeTeacher(const std::string& login) override;
  void addTeacherSession(const std::string& key, std::int64_t teacherId, std::int64_t expiresAt,
                         std::int64_t now) override;
  std::optional<ReportReader> sessionReader(const std::string& key, std::int64_t now) const override;

  // Days of history kept, counted back from the newest upload's day; older
  // days are dropped by the maintenance thread, in small transactions, when
  // that day changes.
  void keepHistoryDays(int days) { historyDays_ = days; }

  void connectThread() override;
  bool answers() const override;
  void releaseThread() override;
  void stopWriting() override;

 private:
  struct Connection {
    QString name;
    QSqlDatabase db;
    std::map<int, std::unique_ptr<QSqlQuery>> prepared;
    std::unique_ptr<RowWriter> rowWriter;  // the dialect's, once used
    std::unique_ptr<RowReader> rowReader;
    // Lets go of the statements, before the database closes.
    void clearStatements() {
      prepared.clear();
      rowWriter.reset();
      rowReader.reset();
    }
    bool broken = true;  // (re)opened before its next use
  };

  Connection& connection() const;
  // Runs `use` on this thread's connection; when it fails, once more on a
  // new connection.
  template <typename Fn>
  auto withConnection(Fn&& use) const;
  void openConnection(Connection& c) const;
  QSqlQuery& prepared(Connection& c, int statement) const;
  QSqlQuery query(Connection& c, const QString& sql) const;
  void run(Connection& c, QSqlQuery& q, const char* what) const;
  void exec(Connection& c, const QString& sql, const char* what) const;
  template <typename Fn>
  void inTransaction(Connection& c, bool setup, Fn&& fn) const;
  QString sqlFor(int statement) const;
  QStringList migrationSteps(int step) const;
  void migrate();
  bool hasRows(Connection& c, const char* table) const;
  template <typename Fn>
  void seed(const char* table, Fn&& insertRows);
  std::optional<Progress> readOne(QSqlQuery& q) const;
  void writeBatch(const std::vector<Progress>& rows);
  // sql_store_report.cpp: the report's schema steps, counted from its first.
  QStringList reportSchemaSteps(int step) const;
  QString indexTerm(const QString& expression) const;
  std::vector<Teacher> readTeachers(Connection& c, const QString& where, const QVariant& value) const;
  // Asks the maintenance thread to drop history older than `day`'s kept days.
  void expireHistoryFor(const std::string& day);
  void dropOldHistory(Connection& c, const std::string& day);
  template <typename Fn>
  void inAdminTransaction(Fn&& fn);  // sql_store_admin.cpp
  void keepUp();

  const SqlDialect dialect_;
  mutable std::mutex mutex_;
  mutable std::map<std::thread::id, std::unique_ptr<Connection>> connections_;
  std::unique_ptr<GroupCommit> writer_;
  std::mutex upkeepMutex_;
  std::condition_variable upkeepWake_;
  bool stopping_ = false;
  std::string expireFor_;  // upkeepMutex_: the day to drop older history for; empty: none
  std::thread upkeep_;
  std::string historyKeptFrom_;  // writer thread: the day older history was last asked dropped for
  std::atomic<int> historyDays_{730};
};

// The templates the store's files share.

template <typename Fn>
auto SqlStore::withConnection(Fn&& use) const {
  try {
    return use(connection());
  } catch (const StoreError&) {
    // The database may have restarted: once more, on a new connection.
  }
  return use(connection());
}

template <typename Fn>
void SqlStore::inTransaction(Connection& c, bool setup, Fn&& fn) const {
  exec(c, dialect_.beginWrite, "begin");
  try {
    if (setup)
      for (const QString& sql : dialect_.setupLock) exec(c, sql, "lock");
    fn();
    exec(c, QStringLiteral("COMMIT"), "commit");
  } catch (...) {
    QSqlQuery(c.db).exec(QStringLiteral("ROLLBACK"));
    throw;
  }
}

}  // namespace facets::service
