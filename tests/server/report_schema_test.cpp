// A database of the schema before the report's history and teachers (its
// first three steps) takes the report's step on start, after the branch step:
// its rows keep their time, and the next upload books only what it adds.
#include <gmock/gmock.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "report_fixture.h"

namespace facets::service::testing {
namespace {

class ReportSchemaTest : public ReportTestBase {
 protected:
  void exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }
  qlonglong value(const QString& sql) {
    qlonglong v = -1;
    withDatabase([&](QSqlDatabase& db) {
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec(sql) && q.next()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
      v = q.value(0).toLongLong();
    });
    return v;
  }
  QString versionQuery() const {
    return onPostgres() ? QStringLiteral("SELECT max(version) FROM schema_version")
                        : QStringLiteral("PRAGMA user_version");
  }
};

TEST_F(ReportSchemaTest, ADatabaseOfTheEarlierSchemaTakesTheReportsStepAndKeepsItsTimes) {
  const qlonglong latest = value(versionQuery());
  upload("1001", "ana.souza@partner.test", {{"mv_tempo_a", 100}, {"ar_tempo_a", 40}, {"ww_feitas", 1}});
  stop();
  // Back to the schema of three steps: what the report's step added goes.
  withDatabase([&](QSqlDatabase& db) {
    for (const char* sql : {"DROP TABLE progress_history", "DROP TABLE teacher_scopes", "DROP TABLE teachers",
                            "DROP INDEX progress_email", "DROP INDEX accounts_name", "DROP INDEX accounts_class",
                            "ALTER TABLE progress DROP COLUMN seconds_spent", "ALTER TABLE progress DROP COLUMN last_added",
                            "ALTER TABLE report_sessions DROP COLUMN teacher_id"})
      exec(db, sql);
    if (onPostgres()) {
      exec(db, "DELETE FROM schema_version");
      exec(db, "INSERT INTO schema_version (version) VALUES (3)");
    } else {
      exec(db, "PRAGMA user_version = 3");
    }
  });
  ASSERT_EQ(value(versionQuery()), 3);

  start(kReportIni);
  EXPECT_EQ(value(versionQuery()), latest);
  EXPECT_EQ(value("SELECT seconds_spent FROM progress WHERE email = 'ana.souza@partner.test'"), 140);
  EXPECT_EQ(value("SELECT COUNT(*) FROM progress_history"), 0);
  upload("1001", "ana.souza@partner.test", {{"mv_tempo_a", 130}, {"ar_tempo_a", 40}, {"ww_feitas", 2}});
  EXPECT_EQ(value("SELECT spent - spent_before FROM progress_history"), 30);
  EXPECT_EQ(value("SELECT seconds_spent FROM progress WHERE email = 'ana.souza@partner.test'"), 170);
  const HttpAnswer list = getWith("/relatorio?situacao=comecou", bearer());
  EXPECT_EQ(list.status, 200);
  EXPECT_EQ(listedLogins(list.text()), (std::vector<std::string>{"ana.souza"}));
  // Teacher accounts work on the migrated database.
  EXPECT_EQ(getWith("/relatorio", {{"Cookie", teacherSession("prof", {{"BA0004", ""}})}}).status, 200);
}

}  // namespace
}  // namespace facets::service::testing
