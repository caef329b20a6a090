// The frame order and what a load ends.
#include <gtest/gtest.h>

#include <QSemaphore>

#include "platform/background.h"
#include "platform/services.h"
#include "platform/stage_fixture.h"

namespace facets::testing {
namespace {

Task everyFrame(Probe& p) {
  Probe::Alive alive;
  for (;;) {
    co_await nextFrame();
    p.note(QStringLiteral("task"));
  }
}

Task onRequest(Probe& p, HttpCallPtr call) {
  Probe::Alive alive;
  co_await untilDone(call.get());
  p.note(QStringLiteral("request resumed"));
}

Task onJob(Probe& p, std::shared_ptr<Job<int>> job) {
  Probe::Alive alive;
  co_await untilDone(job.get());
  p.note(QStringLiteral("job resumed"));
}

using FrameTest = StageFixture;

TEST_F(FrameTest, UpdatesThenTimersThenTasksInStartOrderThenThePendingLoad) {
  // b starts its task when the screen opens, a only in its first update.
  Probe::opening = [](Probe& p) {
    if (p.objectName() == QLatin1String("b")) p.tasks().start(everyFrame(p));
  };
  open(QStringLiteral("frames"));
  probe(QStringLiteral("a"))->onUpdate.push_back([](Probe& p) { p.tasks().start(everyFrame(p)); });
  frame();
  Probe::opening = nullptr;
  Probe::notes.clear();
  stage->load(QStringLiteral("next"));
  EXPECT_EQ(screen(), QStringLiteral("frames"));  // a load waits for the end of the frame
  frame();
  EXPECT_EQ(Probe::notes, (QStringList{"a.update", "b.update", "a.after", "b.after", "b.task", "a.task",
                                       "a.destroyed, 0 tasks alive", "b.destroyed, 0 tasks alive", "c.start"}));
  EXPECT_EQ(screen(), QStringLiteral("next"));
}

TEST_F(FrameTest, ATaskWaitingOnARequestOrAJobIsNeverResumedOnceItsScreenIsGone) {
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "screen left" : "screen kept");
    auto call = std::make_shared<HttpCall>();
    QSemaphore go;
    auto job = background::run<int>([&go] {
      go.acquire();
      return 1;
    });
    Probe::notes.clear();
    Probe::opening = [&](Probe& p) {
      if (p.objectName() != QLatin1String("a")) return;
      p.tasks().start(onRequest(p, call));
      p.tasks().start(onJob(p, job));
    };
    open(QStringLiteral("frames"));
    frame();
    if (leave) {
      stage->load(QStringLiteral("next"));
      frame();
      EXPECT_EQ(Probe::aliveTasks, 0);
    }
    call->finish(QString(), QByteArrayLiteral("done"), 200);
    go.release();
    ASSERT_TRUE(background::waitForIdle(5000));
    frame();
    frame();
    EXPECT_EQ(Probe::notes.contains(QStringLiteral("a.request resumed")), !leave);
    EXPECT_EQ(Probe::notes.contains(QStringLiteral("a.job resumed")), !leave);
    EXPECT_EQ(Probe::aliveTasks, 0);
  }
}

}  // namespace
}  // namespace facets::testing
