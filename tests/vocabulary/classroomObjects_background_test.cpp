// The board when the app is sent to the background, where the system may
// end it: the time run so far is booked and written; while the app is not
// in use the timer stands still.
#include <gtest/gtest.h>

#include "core/functions_class.h"
#include "core/profile_store.h"
#include "core/pure/player_data.h"
#include "vocabulary_fixture.h"

namespace facets::testing {
namespace {

class BackgroundTest : public VocabularyFixture {
 protected:
  void SetUp() override {
    VocabularyFixture::SetUp();
    appState().email = "ana@example.com";
    openBoard(nlohmann::json::array({card("Toys", 1), card("Food", 1)}), 1);
  }
  PlayerData stored() {
    PlayerData record;
    EXPECT_EQ(profile_store::read(path(QStringLiteral("userinfo_ana@example.com.dat")), record),
              profile_store::ReadResult::Ok);
    return record;
  }
};

TEST_F(BackgroundTest, TheRunningTimeIsBookedAndWrittenAndTheVisitStillAddsUpOnce) {
  step(40.4);
  stage->toBackground();
  EXPECT_EQ(appState().mv_tempo[1], 40);
  EXPECT_EQ(appState().mv_feitas, 1);
  EXPECT_EQ(stored().mv_tempo[1], 40);
  EXPECT_EQ(stored().mv_feitas, 1);
  EXPECT_TRUE(board()->Functions->StartCount);  // the visit goes on

  step(10);
  stage->toBackground();  // a second time: only what ran since
  EXPECT_EQ(appState().mv_tempo[1], 50);
  step(5);
  board()->GotoMenu();
  EXPECT_EQ(appState().mv_tempo[1], 55);
  EXPECT_EQ(appState().mv_feitas, 1);  // one visit
  EXPECT_EQ(stored().mv_tempo[1], 55);
  EXPECT_EQ(appState().mv_tempo[0], 0);
}

TEST_F(BackgroundTest, UnderHalfASecondBooksNothingSoTheVisitIsNotCountedTwice) {
  step(0.4);
  stage->toBackground();
  EXPECT_EQ(appState().mv_tempo[1], 0);
  EXPECT_EQ(appState().mv_feitas, 0);
  step(3);
  board()->GotoMenu();
  EXPECT_EQ(appState().mv_tempo[1], 3);
  EXPECT_EQ(appState().mv_feitas, 1);
}

TEST_F(BackgroundTest, TheTimerStandsStillWhileTheAppIsNotInUse) {
  step(4);
  stage->setActive(false);  // a system dialog in front, or the background
  step(30);
  EXPECT_EQ(board()->Functions->MeuTimer, 4);
  stage->setActive(true);
  step(2);
  EXPECT_EQ(board()->Functions->MeuTimer, 6);
}

TEST_F(BackgroundTest, WithoutAStudentNothingIsWritten) {
  appState().email.reset();
  step(5);
  stage->toBackground();
  EXPECT_TRUE(QDir(dataDir.path()).entryList({QStringLiteral("userinfo_*")}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace facets::testing
