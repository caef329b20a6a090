// The embedded store: one SQLite file in WAL mode. Every connection syncs in
// full at each commit, so an answered upload survives a power cut; the
// group commit keeps that to one sync per batch.
#include <QSqlQuery>
#include <QVariant>

#include "sql_store.h"

namespace facets::service {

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
  return d;
}

}  // namespace facets::service
