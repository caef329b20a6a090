// Progress reaches the school and comes back: upload, profile deleted, login
// again, download, and the teacher's report.
#include <gtest/gtest.h>

#include <QFile>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <optional>

#include "core/pure/profile_format.h"
#include "e2e/app_run.h"
#include "e2e/school_service.h"

namespace facets::e2e {
namespace {

// GET with the administrator's token; the body, or "" on failure.
QString fetchReport(const QString& url) {
  int argc = 1;
  char name[] = "e2e_tests";
  char* argv[] = {name, nullptr};
  std::optional<QCoreApplication> app;
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
  QNetworkAccessManager nam;
  QNetworkRequest request{QUrl(url)};
  request.setTransferTimeout(20000);
  request.setRawHeader("Authorization", "Bearer " + SchoolService::adminToken().toUtf8());
  QNetworkReply* reply = nam.get(request);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  const QString body = reply->error() == QNetworkReply::NoError ? QString::fromUtf8(reply->readAll()) : QString();
  reply->deleteLater();
  return body;
}

std::optional<PlayerData> readStored(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray b = f.readAll();
  return readProfile(std::string_view(b.constData(), std::size_t(b.size())));
}

TEST(ProgressEndToEnd, UploadDeleteLoginAgainDownloadAndTheTeacherSeesIt) {
  ASSERT_TRUE(QFileInfo::exists(serviceBinary())) << serviceBinary().toStdString();
  SchoolService service;
  ASSERT_TRUE(service.start());
  QTemporaryDir settingsDir;
  AppHarness app;
  const QString id = QStringLiteral("ana.souza@novus.example");
  // The time this student has booked on the device so far.
  DataModel booked;
  booked.email = id.toStdString();
  booked.mv_feitas = 2;
  booked.mv_tempo[0] = 40;
  booked.mv_tempo[1] = 75;
  booked.ww_feitas = 1;
  booked.ww_selo1 = true;
  booked.ww_tempoA = 95;
  app.storeProfile(id, booked);

  const AppRun r = app.run(QStringLiteral(R"(
wait 3.3
expect-screen select_users
tap user0
wait 0.1
expect-screen menu
tap btn_settings
wait 0.1
tap btn_upload
wait 0.5
expect-shown msg_Box
expect-text msg_text Your progress is saved at school ✓
tap Ok_msg
wait 0.1
tap btn_delete
tap Ok_msg
wait 0.1
expect-screen intro
wait 2.2
expect-screen select_users
expect-hidden user0
tap btn_login
wait 0.1
tap btn_novus
wait 0.1
expect-screen login_intro
tap btn_tela2
type email ana.souza
tap btn_ok
wait 0.5
expect-screen menu
tap btn_settings
wait 0.1
tap btn_download
expect-shown download_Box
tap Ok_msg
wait 0.5
expect-shown msg_Box
expect-text msg_text Your progress from school is back ✓
tap Ok_msg
wait 0.5
expect-screen menu
)"),
                           {QStringLiteral("--settings"), settingsFor(settingsDir, service.url)});
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();

  const auto restored = readStored(app.dataDir() + QStringLiteral("/userinfo_") + id + QStringLiteral(".dat"));
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->mv_feitas, 2);
  EXPECT_EQ(restored->mv_tempo[0], 40);
  EXPECT_EQ(restored->mv_tempo[1], 75);
  EXPECT_EQ(restored->ww_tempoA, 95);
  EXPECT_TRUE(restored->ww_selo1);
  EXPECT_EQ(restored->mv_total, 27);  // the login after the deletion had reset it to 0

  const QString report = fetchReport(service.url + QStringLiteral("/relatorio"));
  ASSERT_FALSE(report.isEmpty());
  // The teacher sees the child by the name and class the school keeps, with
  // the two cards she opened.
  EXPECT_TRUE(report.contains(QStringLiteral("Ana Beatriz Souza"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Kids 2")));
  EXPECT_TRUE(report.contains(QStringLiteral("2 de 28"))) << report.toStdString();
}

}  // namespace
}  // namespace facets::e2e
