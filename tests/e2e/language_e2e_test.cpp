// The language of the app's texts across runs: the device's at first, the
// settings screen's choice from then on, whatever the device says.
#include <gtest/gtest.h>

#include "e2e/app_run.h"

namespace facets::e2e {
namespace {

const QString kToSettings = QStringLiteral(R"(
expect-screen initial
wait 1.1
wait 2.1
expect-screen select_users
)");

TEST(LanguageEndToEnd, TheDevicesLanguageFirstThenTheChoiceKeptInSettings) {
  AppHarness app;
  app.setEnvironment(QStringLiteral("LC_ALL"), QStringLiteral("pt_BR.UTF-8"));
  // A Portuguese device shows Portuguese; the child picks English.
  AppRun r = app.run(kToSettings + QStringLiteral(R"(
expect-text btn_login Sou novo aqui
tap btn_menu
wait 0.5
expect-screen menu
tap btn_settings
wait 0.5
expect-screen settings
expect-text btn_logout Escolher um perfil
tap lang_en
wait 0.2
expect-screen settings
expect-text btn_logout Choose a profile
)"));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(app.read(QStringLiteral("language.json")).contains(QStringLiteral("\"en\"")));

  // The next start keeps the child's choice on the Portuguese device.
  r = app.run(kToSettings + QStringLiteral("expect-text btn_login I'm new here\n"));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();

  // Back to the device's language, on a device that speaks English now.
  app.setEnvironment(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
  r = app.run(kToSettings + QStringLiteral(R"(
tap btn_menu
wait 0.5
tap btn_settings
wait 0.5
tap lang_auto
wait 0.2
expect-text btn_logout Choose a profile
)"));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  app.setEnvironment(QStringLiteral("LC_ALL"), QStringLiteral("pt_BR.UTF-8"));
  r = app.run(kToSettings + QStringLiteral("expect-text btn_login Sou novo aqui\n"));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
}

}  // namespace
}  // namespace facets::e2e
