// A stopping service answers what it has read; the health answer follows
// the store.
#include <QSqlQuery>
#include <QUrl>
#include <thread>

#include "progress_fields.h"
#include "raw_http.h"
#include "service_fixture.h"
#include "service_process.h"

namespace facets::service::testing {
namespace {

using End = RawConnection::End;
using Clock = std::chrono::steady_clock;

std::string uploadBody(const std::string& matricula, const std::string& email) {
  return form(uploadForm(matricula, email, counterValues({{"ww_feitas", 1}}))).toStdString();
}

class DrainTest : public ServiceTest {
 protected:
  void SetUp() override {
    if (onPostgres()) GTEST_SKIP() << "the program on SQLite";
    ServiceTest::SetUp();
  }
};

TEST_F(DrainTest, SigtermAnswersTheRequestsUnderWayClosesIdleOnesAndExits) {
  const QString db = path("process.sqlite");
  ServiceProcess service(iniPath(), db);
  ASSERT_NE(service.port(), 0);
  // An idle keep-alive connection, one whose upload is half sent, and one
  // with two pipelined requests of which the second is half sent.
  RawConnection idle(service.port());
  ASSERT_TRUE(idle.send(rawRequest("GET", kLinks)));
  ASSERT_TRUE(idle.answer());
  const std::string upload = rawRequest("POST", kSaveData, uploadBody("2001", "ana@escola.test"));
  RawConnection half(service.port());
  ASSERT_TRUE(half.send(upload.substr(0, upload.size() - 20)));
  const std::string second = rawRequest("POST", kSaveData, uploadBody("2002", "bia@escola.test"));
  RawConnection pipelined(service.port());
  ASSERT_TRUE(pipelined.send(rawRequest("GET", kDirectory) + second.substr(0, 30)));
  const auto first = pipelined.answer();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->result_int(), 200u);
  std::this_thread::sleep_for(100ms);

  service.terminate();
  // The idle connection is closed soon; new ones are not taken.
  const auto start = Clock::now();
  EXPECT_EQ(idle.waitForEnd(3s), End::Closed);
  EXPECT_LT(Clock::now() - start, 2s);
  std::this_thread::sleep_for(100ms);
  EXPECT_THROW(RawConnection refused(service.port()), boost::system::system_error);
  // The requests under way are finished and answered, each as the last on its connection.
  ASSERT_TRUE(half.send(upload.substr(upload.size() - 20)));
  ASSERT_TRUE(pipelined.send(second.substr(30)));
  for (RawConnection* c : {&half, &pipelined}) {
    const auto a = c->answer();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->result_int(), 200u);
    EXPECT_EQ(a->body(), "\"relat\xC3\xB3rio salvo!\"");
    EXPECT_FALSE(a->keep_alive());
    EXPECT_EQ(c->waitForEnd(3s), End::Closed);
  }
  ASSERT_TRUE(service.exited(5000));
  EXPECT_EQ(service.exitCode(), 0);
  // Both uploads are stored.
  const QString name = QStringLiteral("drain-check");
  {
    QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    check.setDatabaseName(db);
    ASSERT_TRUE(check.open());
    QSqlQuery q(check);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM progress WHERE matricula IN ('2001', '2002')")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
  }
  QSqlDatabase::removeDatabase(name);
}

// On both stores.
using HealthTest = ServiceTest;

TEST_F(HealthTest, HealthIsOkWhileTheStoreAnswersAndUnavailableWhenItDoesNot) {
  const HttpAnswer up = get(QStringLiteral("/healthz"));
  EXPECT_EQ(up.status, 200);
  EXPECT_EQ(up.text(), "ok");
  EXPECT_EQ(up.header("Cache-Control"), "no-store");
  if (onPostgres()) {
    // Connections dropped by the database are opened again.
    cutDatabaseConnections();
    EXPECT_EQ(get(QStringLiteral("/healthz")).status, 200);
  }
  // A store that fails its queries: the static documents still answer, the health does not.
  withDatabase([](QSqlDatabase& db) { ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DROP TABLE links"))); });
  EXPECT_EQ(get(QStringLiteral("/lesson/school-tour/")).status, 200);
  EXPECT_EQ(get(QStringLiteral("/healthz")).status, 503);
}

}  // namespace
}  // namespace facets::service::testing
