// "AR" (RA): the intro, the two pages and their buttons, booking the
// screen's time on the way out, and the ways out that book nothing.
#include <gtest/gtest.h>

#include <QFile>

#include "ar/AR.h"
#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "core/pure/player_data.h"
#include "core/pure/profile_format.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

// Fixture for the screen's tests. The email set here decides the profile's file name, so it must
// be in place before a screen is left, and stored() spells out the same address. The helpers look
// the component up on the current screen at each call, so no pointer is kept across a change of
// screen.
class ArTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    appState().email = "ana@example.com";
  }
  RA* controller() { return stage->current()->component<RA>(); }
  FunctionsClass* functions() { return stage->current()->component<FunctionsClass>(); }
  bool shown(const char* name) { return object(QString::fromLatin1(name)).shown(); }
  // The stored profile's AR figures.
  std::optional<PlayerData> stored() {
    QFile f(path(QStringLiteral("userinfo_ana@example.com.dat")));
    // No file gives an empty result, which the last test takes as the sign that nothing was saved.
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = f.readAll();
    return readProfile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  }
};

TEST_F(ArTest, OpensWithTheIntroAndTheTimerRunning) {
  open(QStringLiteral("AR"));
  ASSERT_EQ(screen(), QStringLiteral("AR"));
  EXPECT_TRUE(functions()->StartCount);
  EXPECT_TRUE(shown("grp_intro"));
  EXPECT_TRUE(shown("info"));
  for (const char* hidden : {"obj1", "obj2", "btn_next", "btn_back", "loading"}) EXPECT_FALSE(shown(hidden)) << hidden;

  ASSERT_TRUE(tap(QStringLiteral("btn_start")));
  EXPECT_FALSE(shown("grp_intro"));
  EXPECT_TRUE(shown("obj1"));
  // The first page's content, once shown, brings out the next button.
  frame();
  EXPECT_TRUE(shown("btn_next"));
  ASSERT_TRUE(tap(QStringLiteral("btn_close_info")));
  EXPECT_FALSE(shown("info"));
}

// The first page's pipelines compile while the intro shows: the page is
// drawn behind the veil from the intro's second frame, not first at Start.
TEST_F(ArTest, TheFirstPageIsDrawnBehindTheIntroFromItsSecondFrame) {
  // Start is not tapped until the end, so the page can only have been brought out by the frames
  // themselves.
  open(QStringLiteral("AR"));
  frame();
  EXPECT_FALSE(shown("obj1"));  // the intro's own first frame is quick
  frame();
  EXPECT_TRUE(shown("obj1"));
  EXPECT_TRUE(shown("grp_intro"));
  EXPECT_FALSE(shown("obj2"));
  ASSERT_TRUE(tap(QStringLiteral("btn_start")));
  EXPECT_FALSE(shown("grp_intro"));
  EXPECT_TRUE(shown("obj1"));
}

// Two rounds show that switching can be repeated. The log count tells the buttons apart: it is
// still 0 after the first Next, 1 after the first Back, 1 after the second Next and 2 at the end,
// so Back writes the line and Next does not.
TEST_F(ArTest, NextAndBackSwitchPagesWithExactlyOneOfTheirButtons) {
  open(QStringLiteral("AR"));
  tap(QStringLiteral("btn_start"));
  // The next button comes out with the frame after the page is shown; without this the first tap
  // on it would fail.
  frame();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(tap(QStringLiteral("btn_next")));
    EXPECT_FALSE(shown("obj1"));
    EXPECT_TRUE(shown("obj2"));
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_TRUE(shown("btn_back"));
    EXPECT_EQ(log.count(QStringLiteral("<facets>CLICKED")), round);
    ASSERT_TRUE(tap(QStringLiteral("btn_back")));
    EXPECT_TRUE(shown("obj1"));
    EXPECT_FALSE(shown("obj2"));
    EXPECT_TRUE(shown("btn_next"));
    EXPECT_FALSE(shown("btn_back"));
    EXPECT_EQ(log.count(QStringLiteral("<facets>CLICKED")), round + 1);
  }
  controller()->clickMonday();
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>Click on monday")));
  EXPECT_EQ(screen(), QStringLiteral("AR"));
}

// The two visits run in order on one app state, so each row expects running totals: 40.2 s is
// booked as 40 and counts the part once, then 25 s makes 40 + 25 = 65 while the count stays 1,
// since time was already booked.
TEST_F(ArTest, LeavingBooksTheScreensSecondsByTheAddRule) {
  struct Visit {
    const char* name;
    double seconds;
    const char* leaveBy;
    const char* screenAfter;
    int tempoA, feitas;
  };
  const Visit visits[] = {
      {"a first visit of 40 s counts the part done", 40.2, "btn_home", "menu", 40, 1},
      {"a second of 25 s only adds its seconds", 25.0, "btn_ar_menu", "AR-menu", 65, 1},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.name);
    open(QStringLiteral("AR"));
    step(v.seconds);
    ASSERT_TRUE(tap(QString::fromLatin1(v.leaveBy)));
    // The tap only brings up the loading sign; the screen changes in the next frame, so this has
    // to be checked before frame().
    EXPECT_TRUE(shown("loading"));
    frame();
    EXPECT_EQ(screen(), QString::fromLatin1(v.screenAfter));
    EXPECT_EQ(appState().ar_tempoA, v.tempoA);
    EXPECT_EQ(appState().ar_feitas, v.feitas);
    // The figures are read back from the file too, because leaving must save them and not just
    // change the app state.
    const std::optional<PlayerData> saved = stored();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ar_tempoA, v.tempoA);
    EXPECT_EQ(saved->ar_feitas, v.feitas);
  }
  EXPECT_EQ(appState().ar_tempoB, 0);
  EXPECT_EQ(appState().ar_total, 2);  // untouched
}

// Whether a visit counts as a first one hangs on the seconds booked so far, not on the visits
// made. 0.4 s books 0 and raises the count to 1; the total is still 0, so the next visit of 3 s
// raises it to 2.
TEST_F(ArTest, AVisitLeftAtZeroSecondsCountsAgainNextTime) {
  open(QStringLiteral("AR"));
  step(0.4);
  tap(QStringLiteral("btn_home"));
  frame();
  EXPECT_EQ(appState().ar_tempoA, 0);
  EXPECT_EQ(appState().ar_feitas, 1);
  open(QStringLiteral("AR"));
  step(3.0);
  tap(QStringLiteral("btn_home"));
  frame();
  EXPECT_EQ(appState().ar_tempoA, 3);
  EXPECT_EQ(appState().ar_feitas, 2);
}

// Both ways out are taken after whole seconds have passed, 12 and 5, so the zeros at the end
// cannot come from rounding. The checks come last and cover both visits at once.
TEST_F(ArTest, TheOtherActivityAndTheBackKeyBookNothing) {
  open(QStringLiteral("AR"));
  step(12);
  ASSERT_TRUE(tap(QStringLiteral("btn_other")));
  EXPECT_TRUE(shown("loading"));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("AR2"));
  open(QStringLiteral("AR"));
  step(5);
  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("AR-menu"));
  EXPECT_EQ(appState().ar_tempoA, 0);
  EXPECT_EQ(appState().ar_feitas, 0);
  EXPECT_FALSE(stored());
}

}  // namespace
}  // namespace facets::testing
