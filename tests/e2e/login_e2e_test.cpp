// The two login screens against the reference school web service.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "e2e/app_run.h"
#include "e2e/school_service.h"

namespace facets::e2e {
namespace {

class LoginEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(QFileInfo::exists(serviceBinary())) << serviceBinary().toStdString(); }
  AppRun runWithService(const QString& script) {
    EXPECT_TRUE(service.start());
    return app.run(script, {QStringLiteral("--settings"), settingsFor(settingsDir, service.url)});
  }
  AppHarness app;
  SchoolService service;
  QTemporaryDir settingsDir;
};

const char* const kToTheLogin = R"(
wait 3.3
expect-screen select_users
tap btn_login
wait 0.1
expect-screen login
)";

TEST_F(LoginEndToEnd, ANewStudentFindsTheirBranchAndLandsOnTheMenu) {
  const AppRun r = runWithService(QString::fromLatin1(kToTheLogin) + QStringLiteral(R"(
tap btn_branch
wait 0.5
expect-hidden loading
type DDUF AC
expect-shown Grp_Cidades
type DDCidade Rio
type DDUnidade Vila
tap OKButton
expect-shown tela2
expect-shown sub_parceira
type email bia.lima@escola.example
tap btn_ok
wait 0.2
expect-screen menu
)"));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(QFile::exists(app.dataDir() + QStringLiteral("/userinfo_bia.lima@escola.example.dat")));
  const QString log = app.read(QStringLiteral("facets.log"));
  EXPECT_TRUE(log.contains(QStringLiteral("ACHEI ==>ZUVO")));
}

TEST_F(LoginEndToEnd, APartnerStudentSignsInByEmail) {
  const AppRun r = runWithService(QString::fromLatin1(kToTheLogin) + QStringLiteral(R"(
tap btn_novus
wait 0.1
expect-screen login_intro
tap btn_tela2
type email ana.souza
tap btn_ok
wait 0.5
expect-screen menu
)"));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(QFile::exists(app.dataDir() + QStringLiteral("/userinfo_ana.souza@novus.example.dat")));
  const QString analytics = app.read(QStringLiteral("analytics.jsonl"));
  EXPECT_TRUE(analytics.contains(QStringLiteral("\"event\":\"LoginOK\"")));
}

TEST_F(LoginEndToEnd, WithTheServiceStoppedTheEmailLoginReportsTheAccessError) {
  ASSERT_TRUE(service.start());
  const QString url = service.url;
  service.stop();
  const AppRun r = app.run(QString::fromLatin1(kToTheLogin) + QStringLiteral(R"(
tap btn_novus
wait 0.1
tap btn_tela2
type email ana.souza
tap btn_ok
wait 0.5
expect-shown popUp_Box
expect-text msg_text Erro de acesso ao sistema!
expect-screen login_intro
)"),
                           {QStringLiteral("--settings"), settingsFor(settingsDir, url)});
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(app.read(QStringLiteral("analytics.jsonl")).contains(QStringLiteral("\"event\":\"LoginErrorNOVUS\"")));
}

}  // namespace
}  // namespace facets::e2e
