// The embedded store: one SQLite file in WAL mode. Every connection syncs in
// full at each commit, so an answered upload survives a power cut; the
// group commit keeps that to one sync per batch.
#include <sqlite3.h>

#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include "sql_store.h"

namespace facets::service {
namespace {

// The upsert on the connection's sqlite3 handle: the values bound straight
// from the row. The handle's busy timeout and settings are the connection's.
class SqliteRowWriter final : public RowWriter {
 public:
  SqliteRowWriter(QSqlDatabase& db, const QString& upsert) {
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") == 0) db_ = *static_cast<sqlite3* const*>(handle.constData());
    if (!db_) throw StoreError("save progress: no SQLite handle");
    const QByteArray sql = upsert.toUtf8();
    if (sqlite3_prepare_v3(db_, sql.constData(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK)
      fail("prepare");
  }
  ~SqliteRowWriter() override { sqlite3_finalize(statement_); }
  SqliteRowWriter(const SqliteRowWriter&) = delete;
  SqliteRowWriter& operator=(const SqliteRowWriter&) = delete;

  void write(const Progress& p) override {
    int column = 0;
    for (const std::string* value : {&p.matricula, &p.email, &p.appId, &p.uploadedAt})
      check(sqlite3_bind_text(statement_, ++column, value->data(), static_cast<int>(value->size()),
                              SQLITE_STATIC));
    for (const std::int32_t value : p.values) check(sqlite3_bind_int(statement_, ++column, value));
    const int stepped = sqlite3_step(statement_);
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    if (stepped != SQLITE_DONE) fail("save progress");
  }

 private:
  void check(int result) const {
    if (result != SQLITE_OK) fail("save progress");
  }
  [[noreturn]] void fail(const char* what) const {
    throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db_));
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

SqlDialect sqliteDialect(const QString& file) {
  SqlDialect d;
  d.driver = QStringLiteral("QSQLITE");
  d.description = file;
  d.configure = [file](QSqlDatabase& db) {
    db.setDatabaseName(file);
    // Waits for another connection's write instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
  };
  // Checkpoints run on a thread of their own, so no commit waits for one;
  // a connection checkpoints by itself only past 40 MB of log.
  d.connectionSetup = {QStringLiteral("PRAGMA journal_mode = WAL"),
                       QStringLiteral("PRAGMA synchronous = FULL"),
                       QStringLiteral("PRAGMA wal_autocheckpoint = 10000")};
  d.upkeep = QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)");
  d.upkeepEvery = std::chrono::milliseconds(200);
  // Takes the write lock at the start, so two writers queue instead of one
  // failing on the lock it could not upgrade.
  d.beginWrite = QStringLiteral("BEGIN IMMEDIATE");
  d.schemaVersion = [](QSqlQuery& q) {
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
      throw StoreError("schema version: cannot be read");
    return q.value(0).toInt();
  };
  // PRAGMA takes no bound parameters; the version is ours.
  d.setSchemaVersion = [](int version) {
    return QStringList{QStringLiteral("PRAGMA user_version = %1").arg(version)};
  };
  d.types = {QStringLiteral("INTEGER PRIMARY KEY"), QStringLiteral("TEXT"),
             QStringLiteral("TEXT NOT NULL UNIQUE COLLATE NOCASE"), {}};
  d.caseless = [](const QString& e) { return e + QStringLiteral(" COLLATE NOCASE"); };
  d.formatInteger = QStringLiteral("%d");
  d.rowWriter = [](QSqlDatabase& db, const QString& upsert) {
    return std::unique_ptr<RowWriter>(std::make_unique<SqliteRowWriter>(db, upsert));
  };
  return d;
}

}  // namespace facets::service
