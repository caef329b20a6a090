/*
 * Drives the lesson's two video panels on stepped time and checks buttons, progress bar, player
 * state and log lines. Each test opens the lesson, moves it on with frame() and step(), and finds
 * its panel by clip name among the current stage's behaviours. The part B tests first skip the
 * intro and click label 2, and they set the preparing time to zero before opening so that playback
 * starts without a wait.
 */
#include "shell/stream_video.h"
#include "window/lesson_fixture.h"

namespace facets::testing {
namespace {

class VideoPanel : public LessonFixture {
 protected:
  // The panel of part B's first panel and its player.
  StreamVideo* partB() const {
    // The cast gives null for a behaviour of another class, so the clip name is read from
    // StreamVideo objects alone. With no match the result is null, which the tests assert on
    // before using the panel.
    for (const auto& b : stage->current()->behaviours())
      if (auto* v = qobject_cast<StreamVideo*>(b.data()); v && v->videoToPlay == QLatin1String("school_things")) return v;
    return nullptr;
  }
  StreamVideo* intro() const {
    for (const auto& b : stage->current()->behaviours())
      if (auto* v = qobject_cast<StreamVideo*>(b.data()); v && v->videoToPlay == QLatin1String("intro_2")) return v;
    return nullptr;
  }
};

TEST_F(VideoPanel, TheBarMovesInWholeSecondsOfATwentySecondClip) {
  video.length = 20;
  video.prepareSeconds = 0;  // prepared at once: the clip starts with the task
  openLesson();
  lesson()->SkipVideo();
  lesson()->clickLabel2();
  frame();  // seen shown: ENABLE! and the play task
  StreamVideo* panel = partB();
  ASSERT_TRUE(panel && panel->videoPlayer);
  EXPECT_TRUE(panel->PlayBTN.shown());
  EXPECT_TRUE(panel->videoPlayer->playing());
  EXPECT_FALSE(panel->videoPlayer->audioPaused());
  ASSERT_EQ(video.players.size(), 2u) << "one player per panel: the intro's, then part B's";
  EXPECT_EQ(video.players[1]->clip, QUrl(QStringLiteral("qrc:/content/lesson/school_things.webm")));
  EXPECT_TRUE(video.players[1]->loop);
  // The bar shows whole seconds played over the clip's length: 1 / 20 = 0.05, 1.5 s still counts
  // as 1, and 10 s gives 10 / 20 = 0.5.
  step(1.0);
  EXPECT_NEAR(panel->progressBar.fill(), 0.05, 1e-6);
  step(0.5);
  EXPECT_NEAR(panel->progressBar.fill(), 0.05, 1e-6) << "whole seconds only";
  step(8.5);
  EXPECT_NEAR(panel->progressBar.fill(), 0.5, 1e-6);
  EXPECT_FALSE(panel->PlayBTN.shown()) << "hidden after 2 s";
}

TEST_F(VideoPanel, IntroPlaysByItselfWithoutAPlayButtonAndClosesAfterFifteenSeconds) {
  openLesson();
  frame();
  StreamVideo* panel = intro();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>ENABLE!")));
  EXPECT_FALSE(panel->PlayBTN.shown());
  EXPECT_TRUE(panel->loading.shown()) << "preparing";
  step(1.05);  // the one-second wait
  EXPECT_FALSE(panel->loading.shown());
  EXPECT_TRUE(panel->videoPlayer->playing());
  // 1.05 + 13.8 = 14.85 s since the start, one second of which was the wait, so the panel must
  // still be open.
  step(13.8);  // under 15 s played
  EXPECT_TRUE(object(QStringLiteral("videoObj")).shown());
  // Now 16.15 s in all, about 15.15 s of them played, just past the limit.
  step(1.3);
  EXPECT_FALSE(object(QStringLiteral("videoObj")).shown());
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>FIM!!!")));
  frame();
  EXPECT_FALSE(panel->videoPlayer->playing()) << "a hidden panel pauses its clip";
}

TEST_F(VideoPanel, PauseKeepsTheTaskAndStopAfterPlayEndsIt) {
  video.prepareSeconds = 0;
  openLesson();
  lesson()->SkipVideo();
  lesson()->clickLabel2();
  frame();
  StreamVideo* panel = partB();
  ASSERT_TRUE(panel);
  panel->PlayPauseVideo();  // playing: pause
  EXPECT_FALSE(panel->videoPlayer->playing());
  EXPECT_TRUE(panel->PlayBTN.shown());
  EXPECT_FALSE(panel->playingVideo);
  // The first reading comes well into the pause, so the second can differ only if the bar moves
  // while paused.
  step(3);
  const double still = panel->progressBar.fill();
  step(2);
  EXPECT_EQ(panel->progressBar.fill(), still);
  EXPECT_TRUE(panel->playTaskRunning());
  panel->PlayPauseVideo();  // play again
  EXPECT_FALSE(panel->PlayBTN.shown());
  EXPECT_TRUE(panel->PauseBTN.shown());
  // Just over the two seconds for which a button stays visible.
  step(2.05);
  EXPECT_FALSE(panel->PauseBTN.shown());
  panel->StopVideo();
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>STOP VIDEO")));
  // The task notices the stop when the next frame runs, so its end is checked after one.
  frame();
  EXPECT_FALSE(panel->playTaskRunning());
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>Done Playing Video")));
  const double bar = panel->progressBar.fill();
  panel->PlayPauseVideo();
  step(3);
  EXPECT_EQ(panel->progressBar.fill(), bar) << "the bar no longer moves";
}

}  // namespace
}  // namespace facets::testing
