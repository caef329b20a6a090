#include <gtest/gtest.h>

#include <QFile>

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
