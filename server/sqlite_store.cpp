// The embedded store: one SQLite file in WAL mode. Every connection syncs in
// full at each commit, so an answered upload survives a power cut; the
// group commit keeps that to one sync per batch.
#include <sqlite3.h>

#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include "history.h"
#include "sql_store.h"

namespace facets::service {
namespace {

// A statement prepared on the connection's own sqlite3 handle, so values
// are bound and read straight, without QtSql's conversions. The handle's
// busy timeout and settings are the connection's.
class SqliteStatement {
 public:
  SqliteStatement(QSqlDatabase& db, const QString& sql, const char* what) : what_(what) {
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") == 0) db_ = *static_cast<sqlite3* const*>(handle.constData());
    if (!db_) throw StoreError(std::string(what) + ": no SQLite handle");
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(db_, text.constData(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK)
      fail();
  }
  ~SqliteStatement() { sqlite3_finalize(statement_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Binds the texts, then the integers, then the 64-bit ones, from the
  // first parameter on; the values must last until done().
  void bind(std::initializer_list<const std::string*> texts, const std::vector<std::int32_t>& integers = {},
            std::initializer_list<std::int64_t> wide = {}) {
    int parameter = 0;
    for (const std::string* value : texts)
      check(sqlite3_bind_text(statement_, ++parameter, value->data(), static_cast<int>(value->size()),
                              SQLITE_STATIC));
    for (const std::int32_t value : integers) check(sqlite3_bind_int(statement_, ++parameter, value));
    for (const std::int64_t value : wide) check(sqlite3_bind_int64(statement_, ++parameter, value));
  }
  // The next result row, or false when there is none.
  bool step() {
    const int stepped = sqlite3_step(statement_);
    if (stepped == SQLITE_ROW) return true;
    if (stepped != SQLITE_DONE) {
      done();
      fail();
    }
    return false;
  }
  std::string_view text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
  }
  std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
  // Ready for the next use; lets go of the bound values.
  void done() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

 private:
  void check(int result) {
    if (result != SQLITE_OK) {
      done();
      fail();
    }
  }
  [[noreturn]] void fail() const { throw StoreError(std::string(what_) + ": " + sqlite3_errmsg(db_)); }

  const char* what_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteRowWriter final : public RowWriter {
 public:
  SqliteRowWriter(QSqlDatabase& db, const QString& upsert, const QString& history)
      : upsert_(db, upsert, "save progress"), history_(db, history, "save history") {}
  void write(const std::vector<Progress>& rows) override {
    for (const Progress& p : rows) {
      const std::int64_t booked = firstUploadSeconds(p.values);
      upsert_.bind({&p.matricula, &p.email, &p.appId, &p.uploadedAt}, p.values, {booked, booked});
      if (!upsert_.step()) {
        upsert_.done();
        throw StoreError("save progress: no row returned");
      }
      // The history's values, taken before the upsert lets go of its row.
      std::int64_t entry[6];
      for (int i = 0; i < 6; ++i) entry[i] = upsert_.integer(i);
      upsert_.done();
      const std::string day = historyDay(p);
      history_.bind({&day}, {}, {entry[0], entry[1], entry[2], entry[3], entry[4], entry[5]});
      history_.step();
      history_.done();
    }
  }

 private:
  SqliteStatement upsert_;
  SqliteStatement history_;
};

class SqliteRowReader final : public RowReader {
 public:
  SqliteRowReader(QSqlDatabase& db, const QString& select) : select_(db, select, "find progress") {}
  std::optional<Progress> find(const std::string& matricula, const std::string& email) override {
    select_.bind({&matricula, &email});
    std::optional<Progress> found;
    if (select_.step()) {
      try {
        found = Progress{select_.integer(0),          std::string(select_.text(1)),
                         std::string(select_.text(2)), std::string(select_.text(3)),
                         std::string(select_.text(4)), parseCounters(select_.text(5)), {}};
      } catch (const StoreError&) {
        select_.done();
        throw;
      }
    }
    select_.done();
    return found;
  }

 private:
  SqliteStatement select_;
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
  // Checkpoints run on a thread of their own only: no connection
  // checkpoints by itself at a commit, so no upload waits for one, however
  // long the log has grown.
  d.connectionSetup = {QStringLiteral("PRAGMA journal_mode = WAL"),
                       QStringLiteral("PRAGMA synchronous = FULL"),
                       QStringLiteral("PRAGMA wal_autocheckpoint = 0")};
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
  d.rowWriter = [](QSqlDatabase& db, const QString& upsert, const QString& history) {
    return std::unique_ptr<RowWriter>(std::make_unique<SqliteRowWriter>(db, upsert, history));
  };
  d.upsertReturnsHistory = true;
  d.rowReader = [](QSqlDatabase& db, const QString& select) {
    return std::unique_ptr<RowReader>(std::make_unique<SqliteRowReader>(db, select));
  };
  return d;
}

}  // namespace facets::service
