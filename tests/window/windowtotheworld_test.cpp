/*
 * Plays the four parts of the lesson and checks the stamps, the timer, the alert, the saved
 * profile, the way out and the links. Tests either tap objects by name, as a child would, or call
 * the lesson's methods directly where only their effect matters. A part is opened from the board,
 * time passes through step(), and a right answer books the time, stamp and count in the player's
 * state and on disk. Several panel changes wait for the next frame, so frame() has to come between
 * an answer and a look at the screen.
 */
#include <QFile>
#include <functional>
#include <limits>
#include <set>

#include "core/cues.h"
#include "core/profile_store.h"
#include "core/pure/player_data.h"
#include "window/lesson_fixture.h"

namespace facets::testing {
namespace {

class Lesson : public LessonFixture {};

TEST_F(Lesson, OpensOnTheBoardWithTheIntroAndEveryPanelHidden) {
  openLesson();
  EXPECT_TRUE(object(QStringLiteral("selos")).shown());
  EXPECT_TRUE(object(QStringLiteral("videoObj")).shown());
  // Found by name although hidden, so a hidden panel still exists and can be asked whether it is
  // shown.
  for (const char* panel : {"MyPhoto", "jaGanhei", "jaGanhei2", "Fotos", "Activity", "Activity1", "Activity4", "Activity8"})
    EXPECT_FALSE(object(QLatin1String(panel)).shown()) << panel;
  EXPECT_EQ(stampsShown(), 0);
  // The six words were found while their panel was shown for a moment.
  for (const QPointF& p : lesson()->st_btn) EXPECT_NE(p, QPointF());
  EXPECT_FALSE(functions()->StartCount) << "the timer is not touched";
}

TEST_F(Lesson, StampsFromTheProfileShowAtOnceAndARefreshNeverTakesOneAway) {
  appState().ww_selo2 = true;
  appState().ww_selo4 = true;
  openLesson();
  // The board holds two children for each part: for part n, child 2n - 2 shows while it is not won
  // and child 2n - 1 once it is. Part 2 therefore uses children 2 and 3, and part 4 has its stamp
  // at 7.
  const Node selos = object(QStringLiteral("selos"));
  EXPECT_TRUE(selos.child(3).shown());
  EXPECT_FALSE(selos.child(2).shown());
  EXPECT_TRUE(selos.child(7).shown());
  EXPECT_TRUE(selos.child(0).shown()) << "part A not won";
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>ACERTEI O 2!")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>ACERTEI O 4!")));
  // The refresh reads the state again, so ok_2 becomes false, but it only adds stamps: the one
  // already on the board stays.
  appState().ww_selo2 = false;
  lesson()->AcertaSelos();
  EXPECT_TRUE(selos.child(3).shown());
  EXPECT_FALSE(lesson()->ok_2);
}

TEST_F(Lesson, QuizOneAllOnIsWrongAndOnlyPlaysTheAlert) {
  openLesson();
  ASSERT_TRUE(tap(QStringLiteral("btn_skip")));
  ASSERT_TRUE(tap(QStringLiteral("clickLabel1")));
  // Every right switch is on here, but so are 3, 6 and 8; the answer must match the key exactly.
  setSwitches({1, 2, 3, 4, 5, 6, 7, 8}, 1, 8);
  ASSERT_TRUE(tap(QStringLiteral("checkBtn")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>ERROU!")));
  EXPECT_EQ(object(QStringLiteral("filtro")).parameter("alerta"), 1);
  EXPECT_FALSE(appState().ww_selo1);
  EXPECT_EQ(appState().ww_feitas, 0);
  // A wrong answer writes no profile at all.
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
  // Just past the one second that the alert lasts.
  step(1.05);
  EXPECT_EQ(object(QStringLiteral("filtro")).parameter("alerta"), 0);
}

TEST_F(Lesson, AWrongAnswerMarksEachWrongSwitchWhileTheAlertShows) {
  struct Case {
    const char* open;
    const char* check;
    int first, last;
    std::initializer_list<int> on;
    // Marks cover both kinds of mistake. Quiz one wants 1, 2, 4, 5 and 7 on, so with only 1 and 3
    // on, 3 is marked for being on and 2, 4, 5 and 7 for being off.
    std::set<int> marked;  // not as the key wants them
  };
  const Case cases[] = {
      {"clickLabel1", "checkBtn", 1, 8, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 6, 8}},
      {"clickLabel1", "checkBtn", 1, 8, {1, 3}, {2, 3, 4, 5, 7}},
      {"clickLabel3", "checkBtn2", 9, 17, {9, 10, 11, 13, 14, 16}, {10, 17}},
  };
  for (const Case& c : cases) {
    // Each case opens its own lesson, so switches and marks of the case before do not carry over.
    SetUp();
    openLesson();
    ASSERT_TRUE(tap(QStringLiteral("btn_skip")));
    ASSERT_TRUE(tap(QLatin1String(c.open)));
    setSwitches(c.on, c.first, c.last);
    speaker.played.clear();
    ASSERT_TRUE(tap(QLatin1String(c.check)));
    std::set<int> marked;
    // Goes through the switches of both quizzes, so a mark on the quiz that was not checked would
    // show up as well.
    for (int n = 1; n <= 17; ++n)
      if (object(QStringLiteral("Myswitch%1").arg(n)).property("wrong").toBool()) marked.insert(n);
    EXPECT_EQ(marked, c.marked) << c.check;
    // The set is sorted, so this is the lowest marked switch; it stands for the others in showing
    // the ring.
    EXPECT_TRUE(object(QStringLiteral("Myswitch%1").arg(*c.marked.begin())).findShown(QStringLiteral("wrong_ring")));
    EXPECT_EQ(speaker.played, std::vector<QUrl>{cues::clipOf(cues::Cue::Wrong)});
    // The child can try again at once, and the marks go with the alert.
    ASSERT_TRUE(tap(QStringLiteral("Myswitch%1").arg(*c.marked.begin())));
    step(1.05);
    EXPECT_EQ(object(QStringLiteral("filtro")).parameter("alerta"), 0);
    for (int n = c.first; n <= c.last; ++n)
      EXPECT_FALSE(object(QStringLiteral("Myswitch%1").arg(n)).property("wrong").toBool()) << n;
    TearDown();
  }
}

TEST_F(Lesson, AWonPartLandsItsStampAndTheFourthSaysTheLessonIsDone) {
  struct Case {
    bool othersWon;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    SetUp();
    // With the other three parts already won, winning part A completes the lesson; otherwise it is
    // the first stamp.
    appState().ww_selo2 = appState().ww_selo3 = appState().ww_selo4 = c.othersWon;
    openLesson();
    lesson()->SkipVideo();
    ASSERT_TRUE(tap(QStringLiteral("clickLabel1")));
    setSwitches({1, 2, 4, 5, 7}, 1, 8);
    speaker.played.clear();
    ASSERT_TRUE(tap(QStringLiteral("checkBtn")));
    // The winning panel comes up on the frame after the answer.
    frame();
    const Node party = object(QStringLiteral("jaGanhei"));
    ASSERT_TRUE(party.shown());
    EXPECT_EQ(party.property("stamp").toInt(), 1);
    EXPECT_EQ(party.property("lessonDone").toBool(), c.othersWon);
    EXPECT_EQ(bool(party.findShown(QStringLiteral("all_stamps"))), c.othersWon);
    EXPECT_EQ(bool(party.findShown(QStringLiteral("won_stamp"))), !c.othersWon);
    // One sound in both cases: finishing the lesson changes the panel but not the cue.
    EXPECT_EQ(speaker.played, std::vector<QUrl>{cues::clipOf(cues::Cue::Stamp)});
    TearDown();
  }
}

TEST_F(Lesson, TwoWrongAnswersWithinASecondEndTheSecondAlertEarly) {
  openLesson();
  lesson()->clickLabel1();
  lesson()->checkBtn();
  // The first alert's reset is due at 1.0 and is not cancelled by the second answer at 0.5. At 0.5
  // + 0.55 = 1.05 it has run and cleared the second alert after about half a second.
  step(0.5);
  lesson()->checkBtn();
  step(0.55);  // the first reset's second is over
  EXPECT_EQ(object(QStringLiteral("filtro")).parameter("alerta"), 0);
  // A later wrong answer must still raise the alert, so the early reset leaves nothing stuck.
  lesson()->checkBtn2();
  EXPECT_EQ(object(QStringLiteral("filtro")).parameter("alerta"), 1);
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>ERROU 0 2!")));
}

TEST_F(Lesson, RightQuizOneBooksThePartAndWinningAgainOverwritesOnlyTheTime) {
  openLesson();
  ASSERT_TRUE(tap(QStringLiteral("btn_skip")));
  ASSERT_TRUE(tap(QStringLiteral("clickLabel1")));
  // These three seconds are the time booked for part A below.
  step(3);
  setSwitches({1, 2, 4, 5, 7}, 1, 8);
  ASSERT_TRUE(tap(QStringLiteral("checkBtn")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>Acertou!!")));
  EXPECT_TRUE(appState().ww_selo1);
  EXPECT_EQ(appState().ww_feitas, 1);
  EXPECT_EQ(appState().ww_tempoA, 3);
  EXPECT_FALSE(functions()->StartCount);
  EXPECT_TRUE(object(QStringLiteral("Activity1")).shown()) << "the exit waits for the next frame";
  frame();
  EXPECT_FALSE(object(QStringLiteral("Activity1")).shown());
  EXPECT_FALSE(object(QStringLiteral("selos")).shown());
  EXPECT_TRUE(object(QStringLiteral("jaGanhei")).shown());
  PlayerData saved;
  // The profile on disk must already hold the win, before the child leaves the winning panel.
  ASSERT_EQ(profile_store::read(path(QStringLiteral("userinfo_ana@example.com.dat")), saved), profile_store::ReadResult::Ok);
  EXPECT_TRUE(saved.ww_selo1);
  EXPECT_EQ(saved.ww_tempoA, 3);

  ASSERT_TRUE(tap(QStringLiteral("btn_ganhei")));
  EXPECT_TRUE(object(QStringLiteral("selos")).child(1).shown());
  ASSERT_TRUE(tap(QStringLiteral("clickLabel1")));
  step(5);
  // The switches are not set again: they still show the right answer from the first win.
  ASSERT_TRUE(tap(QStringLiteral("checkBtn")));
  // The timer started from zero on reopening, so it reads 5 and not 3 + 5 = 8. The count stays at
  // 1 because the part was already won.
  EXPECT_EQ(appState().ww_tempoA, 5);
  EXPECT_EQ(appState().ww_feitas, 1);
}

TEST_F(Lesson, QuizTwoIsRightWithExactlyItsSixWhateverQuizOneShowsAndTakesAFrozenTime) {
  openLesson();
  lesson()->SkipVideo();
  lesson()->clickLabel1();
  // Exactly the switches that quiz one does not want, so quiz two would fail if it looked at them.
  setSwitches({3, 6, 8}, 1, 8);
  step(2);
  lesson()->BacktoMenu();  // part A left unwon: the timer still runs
  // Opening a part toggles the timer. It has been running since part A was opened, so this stops
  // it at 2 and the step(3) below adds nothing.
  ASSERT_TRUE(tap(QStringLiteral("clickLabel3")));
  EXPECT_FALSE(functions()->StartCount) << "opening a part while the timer runs stops it";
  setSwitches({9, 11, 13, 14, 16, 17}, 9, 17);
  step(3);
  ASSERT_TRUE(tap(QStringLiteral("checkBtn2")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>Acertou o 2!!")));
  EXPECT_TRUE(appState().ww_selo3);
  EXPECT_EQ(appState().ww_tempoC, 2) << "the frozen reading";
  // The win toggles the timer too, so one that stood still is set running.
  EXPECT_TRUE(functions()->StartCount) << "and the win's toggle starts the timer again";
  frame();
  EXPECT_TRUE(object(QStringLiteral("jaGanhei2")).shown());
  EXPECT_FALSE(object(QStringLiteral("Activity2")).shown());
  lesson()->BacktoMenu();
  EXPECT_TRUE(object(QStringLiteral("jaGanhei2")).shown()) << "BacktoMenu leaves the part C panel";
  ASSERT_TRUE(tap(QStringLiteral("btn_ganhei2")));
  EXPECT_FALSE(object(QStringLiteral("jaGanhei2")).shown());
  EXPECT_TRUE(object(QStringLiteral("selos")).shown());
  // The win hid Activity2 together with the board, and btn_ganhei2 brings both back.
  EXPECT_TRUE(object(QStringLiteral("Activity2")).shown());
}

TEST_F(Lesson, ReachingTheLastStoryPanelWinsPartD) {
  openLesson();
  lesson()->SkipVideo();
  ASSERT_TRUE(tap(QStringLiteral("clickLabel4")));
  step(4);
  // Part D has no check button: arriving at the fifth panel is what books the win.
  for (const char* next : {"gotoTela2", "gotoTela3", "gotoTela4", "gotoTela5"}) ASSERT_TRUE(tap(QLatin1String(next))) << next;
  EXPECT_TRUE(object(QStringLiteral("Activity8")).shown());
  EXPECT_TRUE(appState().ww_selo4);
  EXPECT_EQ(appState().ww_tempoD, 4);
  EXPECT_EQ(appState().ww_feitas, 1);
  EXPECT_FALSE(object(QStringLiteral("selos")).child(7).shown()) << "the board is refreshed by BacktoMenu";
  // Ending the story goes back to the board and refreshes it, which is when the stamp appears.
  ASSERT_TRUE(tap(QStringLiteral("btn_story_end")));
  EXPECT_TRUE(object(QStringLiteral("selos")).child(7).shown());
}

// Every part's win is booked by one rule: a count already at the end of the
// 32-bit range stays there, while the part's time and stamp are booked.
TEST_F(Lesson, EveryWinKeepsTheCountWithinItsRange) {
  // The count starts at the top of its range, where adding one would overflow a signed integer.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // How to win one part, with pointers to the state's members that the win must set, so that a
  // single loop can check all four.
  struct Part {
    const char* name;
    std::function<void()> win;
    std::int32_t DataModel::*time;
    bool DataModel::*stamp;
  };
  // Finds each of the eleven right pictures by its number and passes on the index where it lies,
  // so the test does not depend on their order in the carousel.
  const auto pickRight = [this] {
    for (int a : {2, 5, 6, 7, 8, 10, 12, 13, 18, 19, 20})
      for (int i = 0; i < 23; ++i)
        if (carousel()->img[std::size_t(i)].property("number").toInt() == a) {
          carousel()->SelecionaFoto(a, i);
          break;
        }
  };
  // The lambdas ask for lesson() when they run, not when the table is built, because the loop
  // opens a new lesson for each part.
  const Part parts[] = {
      {"A", [&] { lesson()->clickLabel1(); step(3); setSwitches({1, 2, 4, 5, 7}, 1, 8); lesson()->checkBtn(); },
       &DataModel::ww_tempoA, &DataModel::ww_selo1},
      {"B", [&] { lesson()->clickLabel2(); lesson()->GotoFotos(); frame(); step(3); pickRight(); step(0.5); },
       &DataModel::ww_tempoB, &DataModel::ww_selo2},
      {"C", [&] { lesson()->clickLabel3(); step(3); setSwitches({9, 11, 13, 14, 16, 17}, 9, 17); lesson()->checkBtn2(); },
       &DataModel::ww_tempoC, &DataModel::ww_selo3},
      {"D", [&] {
         lesson()->clickLabel4();
         step(3);
         for (auto next : {&windowtotheworld::gotoTela2, &windowtotheworld::gotoTela3, &windowtotheworld::gotoTela4,
                           &windowtotheworld::gotoTela5})
           (lesson()->*next)();
       },
       &DataModel::ww_tempoD, &DataModel::ww_selo4},
  };
  for (const Part& part : parts) {
    SCOPED_TRACE(part.name);
    // A fresh state for each part, so the stamp and time checked below come from this win and not
    // from an earlier one.
    appState() = DataModel();
    appState().ww_feitas = kMax;
    openLesson();
    lesson()->SkipVideo();
    part.win();
    EXPECT_EQ(appState().ww_feitas, kMax);
    EXPECT_TRUE(appState().*part.stamp);
    // At least 3 and not exactly 3, since part B lets another half second pass after its picks.
    EXPECT_GE(appState().*part.time, 3);
    PlayerData saved;
    ASSERT_EQ(profile_store::read(path(QStringLiteral("userinfo_ana@example.com.dat")), saved), profile_store::ReadResult::Ok);
    EXPECT_EQ(saved.ww_feitas, kMax);
    // Leaves the lesson so that the next turn opens it anew with the reset state.
    open(QStringLiteral("menu"));
  }
}

TEST_F(Lesson, GotoMenuSavesNothing) {
  openLesson();
  lesson()->SkipVideo();
  // Starts part A's timer, so time does pass, but leaving without a win books none of it.
  lesson()->clickLabel1();
  lesson()->BacktoMenu();
  step(2);
  ASSERT_TRUE(tap(QStringLiteral("btn_menu")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>VOLTEI PARA O MENU PRINCIPAL")));
  // The change of screen is carried out on the next frame.
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
  EXPECT_EQ(appState().ww_tempoA, 0);
}

TEST_F(Lesson, LinksOpenTheirSettingsOnTheSchoolService) {
  // Set before the lesson opens. A link without a setting of its own is built from this base
  // address, while camp_day has one that replaces the whole address.
  settings.set(QStringLiteral("service/base_url"), QStringLiteral("http://127.0.0.1:9/"));
  settings.set(QStringLiteral("lesson/camp_day"), QStringLiteral("https://example.org/day"));
  openLesson();
  lesson()->SkipVideo();
  for (const char* link : {"link_tour", "link_pictures", "link_article", "link_day"}) ASSERT_TRUE(tap(QLatin1String(link)));
  ASSERT_EQ(browser.opened.size(), 4u);
  EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("http://127.0.0.1:9/lesson/school-tour/")));
  EXPECT_EQ(browser.opened[1], QUrl(QStringLiteral("http://127.0.0.1:9/lesson/camp-pictures/")));
  EXPECT_EQ(browser.opened[2], QUrl(QStringLiteral("http://127.0.0.1:9/lesson/camp-article/")));
  EXPECT_EQ(browser.opened[3], QUrl(QStringLiteral("https://example.org/day")));
}

TEST_F(Lesson, QuickTapsOnALinkOpenItOnce) {
  openLesson();
  lesson()->SkipVideo();
  const char* links[] = {"link_tour", "link_pictures", "link_article", "link_day"};
  // Twelve taps, four pages: the repeats are dropped for each link separately, so a tap on one
  // link does not block the next.
  for (const char* link : links)
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(tap(QLatin1String(link))) << link;
  ASSERT_EQ(browser.opened.size(), 4u);
  // Once the pause is over, the same link opens again.
  step(2.05);
  ASSERT_TRUE(tap(QStringLiteral("link_tour")));
  ASSERT_EQ(browser.opened.size(), 5u);
  EXPECT_EQ(browser.opened[4], browser.opened[0]);
}

}  // namespace
}  // namespace facets::testing
