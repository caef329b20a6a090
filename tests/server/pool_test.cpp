// The service's connections to a shared PostgreSQL database: all opened at
// the start, and batches from several processes that cannot deadlock.
#include <QSqlQuery>
#include <QUrl>
#include <thread>

#include "http/server.h"
#include "progress_fields.h"
#include "raw_http.h"
#include "service_fixture.h"

namespace facets::service::testing {
namespace {

class PoolTest : public ServiceTest {
 protected:
  void SetUp() override {
    if (!onPostgres()) GTEST_SKIP() << "PostgreSQL only";
    ServiceTest::SetUp();
  }
  void TearDown() override {
    ServiceTest::TearDown();
    if (role_.isEmpty()) return;
    // Its database is gone; the role belongs to the server.
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pool-admin"));
      db.setDatabaseName(QStringLiteral("postgres"));
      ASSERT_TRUE(db.open());
      EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("DROP ROLE IF EXISTS ") + role_));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pool-admin"));
  }
  // As the test's superuser, on its own database.
  void adminSql(const QString& sql) const {
    withDatabase([&](QSqlDatabase& db) { EXPECT_TRUE(QSqlQuery(db).exec(sql)) << sql.toStdString(); });
  }
  QString role_;
};

TEST_F(PoolTest, ADatabaseThatRefusesTheConnectionsStopsTheStartWithItsReason) {
  // A new database owned by a role that may open three connections.
  stop();
  resetDatabase();
  role_ = postgresDatabase_ + QStringLiteral("_limited");
  adminSql(QStringLiteral("CREATE ROLE %1 LOGIN CONNECTION LIMIT 3").arg(role_));
  adminSql(QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(postgresDatabase_, role_));
  adminSql(QStringLiteral("ALTER SCHEMA public OWNER TO %1").arg(role_));
  // Four workers and a writer want five connections; the role may open three.
  std::string reason;
  try {
    start(QByteArray("[server]\nthreads=4\n[postgresql]\nuser=") + role_.toUtf8() + "\n");
  } catch (const std::exception& e) {
    reason = e.what();
  }
  EXPECT_NE(reason.find("the database refused a connection"), std::string::npos) << reason;
  EXPECT_NE(reason.find("too many connections"), std::string::npos) << reason;
  // Within the role's limit the service starts and serves.
  EXPECT_NO_THROW(start(QByteArray("[server]\nthreads=2\n[postgresql]\nuser=") + role_.toUtf8() + "\n"));
  ASSERT_TRUE(service_);
  EXPECT_EQ(get(QStringLiteral("/healthz")).status, 200);
}

TEST_F(PoolTest, ReplacingUploadsFromTwoProcessesDoNotDeadlock) {
  http::raiseOpenFileLimit();
  start("[limits]\nconnections_per_address=100000\n");
  auto second = another();
  ASSERT_TRUE(second);
  // The same few students from both processes at once, in many orders.
  constexpr int kStudents = 40;
  std::vector<std::string> requests[2];
  for (int i = 0; i < 2400; ++i) {
    const int student = (i * 7 + i / kStudents) % kStudents;
    requests[i % 2].push_back(rawRequest(
        "POST", kSaveData,
        form(uploadForm(std::to_string(3000 + student), "aluno" + std::to_string(student) + "@escola.test",
                        counterValues({{"ww_feitas", i % 5}})))
            .toStdString()));
  }
  const std::uint16_t ports[2] = {static_cast<std::uint16_t>(QUrl(base()).port()),
                                  static_cast<std::uint16_t>(QUrl(second->baseUrl()).port())};
  std::vector<Outcome> outcomes[2];
  std::thread other([&] { outcomes[1] = sendAtOnce(ports[1], requests[1]); });
  outcomes[0] = sendAtOnce(ports[0], requests[0]);
  other.join();
  for (const auto& side : outcomes)
    for (const Outcome& o : side) ASSERT_EQ(o.status, 200) << o.body;
  // Backends write their counts as they end.
  second.reset();
  stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  withDatabase([](QSqlDatabase& db) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()")) &&
                q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 0);
  });
}

}  // namespace
}  // namespace facets::service::testing
