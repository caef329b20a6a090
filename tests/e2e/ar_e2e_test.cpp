// The two AR activities end to end in a window that draws: from the menu to
// the AR menu, the activity's intro, a tap on each day (or a flying thing),
// both pages, and back to the menu; the profile keeps the visit.
#include <gtest/gtest.h>

#include <QFile>

#include "core/pure/player_data.h"
#include "core/pure/profile_format.h"
#include "e2e/app_run.h"

namespace facets::e2e {
namespace {

const char* kToTheArMenu = R"(
wait 1.1
wait 2.1
expect-screen select_users
tap user0
wait 0.2
expect-screen menu
tap btn3
wait 0.5
expect-screen AR-menu
)";

std::optional<PlayerData> storedProfile(const AppHarness& app) {
  QFile f(app.dataDir() + QStringLiteral("/userinfo_ana@example.com.dat"));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray b = f.readAll();
  return readProfile(std::string_view(b.constData(), std::size_t(b.size())));
}

class ArEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    DataModel ana;
    ana.email = "ana@example.com";
    app.storeProfile(QStringLiteral("ana@example.com"), ana);
  }
  AppHarness app;
};

TEST_F(ArEndToEnd, PippasWeekEveryDayBothPagesAndTheVisitBooked) {
  const AppRun r = app.runInWindow(QString::fromLatin1(kToTheArMenu) + QStringLiteral(R"(
tap btn_ar1
wait 0.5
expect-screen AR
expect-shown grp_intro
tap btn_start
wait 0.5
expect-hidden grp_intro
tap btn_close_info
tap monday
expect-shown R1
wait 2.2
expect-hidden R1
tap tuesday
expect-shown R2
wait 2.2
expect-shown Bolhas
tap btn_next
wait 0.5
expect-hidden btn_next
tap thursday
expect-shown R3
tap friday
expect-shown R4
tap sunday
expect-shown R5
expect-shown week_party
tap btn_party_ok
wait 0.3
tap white_Queen_D1
expect-text cell_name D1
tap btn_back
wait 0.5
expect-shown btn_next
tap btn_home
wait 0.5
expect-screen menu
)"));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("Clicked on monday")));
  EXPECT_TRUE(r.output.contains(QStringLiteral("Clicked on tuesday")));
  EXPECT_TRUE(r.output.contains(QStringLiteral("CHUTA!!!!!!!!!!!!!!!")));
  EXPECT_TRUE(r.output.contains(QStringLiteral("<facets>CLICKED")));
  const std::optional<PlayerData> saved = storedProfile(app);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ar_feitas, 1);
  EXPECT_GE(saved->ar_tempoA, 6);
  EXPECT_EQ(saved->ar_tempoB, 0);
}

TEST_F(ArEndToEnd, FlyingSchoolThingsBothPagesAndTheVisitBooked) {
  const AppRun r = app.runInWindow(QString::fromLatin1(kToTheArMenu) + QStringLiteral(R"(
tap btn_ar2
wait 0.5
expect-screen AR2
tap btn_start
wait 0.5
expect-shown next_btn
tap pencil
expect-text caption pencil
tap btn_next
wait 1
expect-hidden btn_next
tap microscope
expect-shown caption
tap btn_back
wait 0.5
tap btn_home
wait 0.5
expect-screen menu
)"));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("<facets> Fim do Load!")));
  EXPECT_TRUE(r.output.contains(QStringLiteral("\nmicroscope\n")));
  const std::optional<PlayerData> saved = storedProfile(app);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ar_feitas, 1);
  EXPECT_GE(saved->ar_tempoB, 2);
  EXPECT_EQ(saved->ar_tempoA, 0);
}

// Switching screens while the render thread still draws the last frame of
// a 3D scene: 100 switches among the two activities and the AR menu, by the
// menu's cards, the bar's AR menu button and the other-activity button.
TEST_F(ArEndToEnd, AHundredSwitchesBetweenTheScenesAndTheMenuOnTheRenderThread) {
  struct Switch {
    const char* button;
    const char* screen;
  };
  const Switch round[] = {{"btn_ar1", "AR"},      {"btn_other", "AR2"}, {"btn_ar_menu", "AR-menu"},
                          {"btn_ar2", "AR2"},     {"btn_other", "AR"},  {"btn_ar_menu", "AR-menu"}};
  const int switches = 100;
  QString script = QString::fromLatin1(kToTheArMenu);
  for (int i = 0; i < switches; ++i) {
    const Switch& s = round[i % std::size(round)];
    script += QStringLiteral("tap %1\nexpect-screen %2\n").arg(QLatin1String(s.button), QLatin1String(s.screen));
  }
  app.setEnvironment(QStringLiteral("QSG_RENDER_LOOP"), QStringLiteral("threaded"));
  const AppRun r = app.runInWindow(script);
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_FALSE(r.output.contains(QStringLiteral("AddressSanitizer")));
  const qsizetype shown = r.output.count(QStringLiteral("<facets>screen: AR"));
  EXPECT_EQ(shown, switches + 1);  // and the AR menu from the main menu
}

}  // namespace
}  // namespace facets::e2e
