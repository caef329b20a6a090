#include <gtest/gtest.h>

#include <QFile>

#include "core/pure/profile_format.h"
#include "e2e/app_run.h"

namespace facets::e2e {
namespace {

TEST(ProfilesEndToEnd, BootSplashChooserMenuSettingsLogoutAndBackToTheChooser) {
  AppHarness app;
  DataModel ana;
  ana.email = "ana@example.com";
  ana.mv_feitas = 2;
  app.storeProfile(QStringLiteral("ana@example.com"), ana);

  const AppRun r = app.run(QStringLiteral(R"(
expect-screen initial
wait 1.1
expect-screen intro
wait 2.1
expect-screen select_users
expect-text user0 ana@example.com
tap user0
wait 0.1
expect-screen menu
tap btn_settings
wait 0.1
expect-screen settings
expect-text txt_tmp User: ana@example.com
tap btn_logout
wait 0.1
expect-screen intro
wait 2.1
expect-screen select_users
expect-text user0 ana@example.com
expect-hidden user1
)"));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  const QString analytics = app.read(QStringLiteral("analytics.jsonl"));
  EXPECT_EQ(analytics.count(QStringLiteral("\"event\":\"App launched\"")), 2);
  EXPECT_EQ(analytics.count(QStringLiteral("\"event\":\"MenuAcessado\"")), 1);
  EXPECT_EQ(analytics.count(QStringLiteral("\"event\":\"GoSettings\"")), 1);
  EXPECT_TRUE(app.read(QStringLiteral("facets.log")).contains(QStringLiteral("<facets>PEGUEI OS DADOS: ")));
}

// A student-number child leaves the menu by the back key; the next child
// signs in with her e-mail and gets a profile of her own, not the first
// child's.
TEST(ProfilesEndToEnd, TheMenusBackKeySignsTheChildOutBeforeTheNext) {
  AppHarness app;
  DataModel first;
  first.matricula = "2023104571";
  first.mv_feitas = 2;
  app.storeProfile(QStringLiteral("2023104571"), first);

  const AppRun r = app.run(QStringLiteral(R"(
wait 3.3
expect-screen select_users
expect-text user0 2023104571
tap user0
wait 0.1
expect-screen menu
back
wait 0.1
expect-screen intro
wait 2.1
expect-screen select_users
tap btn_login
wait 0.1
expect-screen login
tap option0
type email bia@escola.example
tap btn_ok
wait 0.2
expect-screen menu
tap btn_settings
wait 0.1
expect-text txt_tmp User: bia@escola.example
)"));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  const auto stored = [&](const QString& id) {
    QFile f(app.dataDir() + QStringLiteral("/userinfo_") + id + QStringLiteral(".dat"));
    const QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    return readProfile(std::string_view(b.constData(), std::size_t(b.size())));
  };
  const auto bia = stored(QStringLiteral("bia@escola.example"));
  ASSERT_TRUE(bia);
  EXPECT_EQ(bia->mv_feitas, 0);
  EXPECT_EQ(bia->matricula, Text(""));
  const auto kept = stored(QStringLiteral("2023104571"));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->mv_feitas, 2);
  EXPECT_EQ(kept->email, Text(""));
}

TEST(ProfilesEndToEnd, AFailedStepEndsTheRunNamingIt) {
  AppHarness app;
  const AppRun r = app.run(QStringLiteral("wait 0.1\nexpect-screen menu\ntap nothing\n"));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.output.contains(QStringLiteral("line 2 (expect-screen menu)"))) << r.output.toStdString();
}

TEST(ProfilesEndToEnd, TabletSizeMovesTheMenuButtons) {
  AppHarness app;
  const AppRun r = app.run(QStringLiteral("wait 3.3\ntap btn_menu\nwait 0.1\nexpect-screen menu\n"),
                           {QStringLiteral("--screen"), QStringLiteral("2048x1536")});
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
}

}  // namespace
}  // namespace facets::e2e
