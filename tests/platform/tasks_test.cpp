// Waits: seconds, the next frame, a request, a condition; and their end.
#include <gtest/gtest.h>

#include "platform/services.h"
#include "platform/task.h"

namespace facets::testing {
namespace {

// Stands in for the stage: the tests step the shared scheduler by hand, and the reset before and
// after each test keeps waits and clock time from passing between them.
class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override { Scheduler::instance().reset(); }
  void TearDown() override { Scheduler::instance().reset(); }
  // One frame's clock step and tasks phase.
  void frame(double dt) {
    Scheduler::instance().beginFrame(dt);
    Scheduler::instance().resumeDue();
  }
  // The frame (counted from 1) in which `resumed` first becomes true, or 0.
  int framesUntil(const bool& resumed, double dt, int most = 100) {
    // Checks the flag after each frame, so a task that resumes in the first frame gives 1, and 0
    // can only mean that it never did.
    for (int n = 1; n <= most; ++n) {
      frame(dt);
      if (resumed) return n;
    }
    return 0;
  }
  TaskScope scope;
};

// The coroutine keeps `resumed` as a reference, so the flag must outlive the wait.
Task after(double s, bool& resumed) {
  co_await seconds(s);
  resumed = true;
}

Task twoFrames(int& steps) {
  co_await nextFrame();
  ++steps;
  co_await nextFrame();
  ++steps;
}

Task onCall(const HttpCall* call, bool& resumed) {
  co_await untilDone(call);
  resumed = true;
}

struct Door {
  bool open = false;
};

Task throughDoor(const Door& door, bool& resumed) {
  co_await until(door, [](const Door& d) { return d.open; });
  resumed = true;
}

TEST_F(TaskTest, SecondsResumeInTheFirstFrameWhoseClockHasReachedThem) {
  struct Case {
    double wait, dt;
    int frame;
  };
  // With steps of 0.25 a wait of 0.9 is not over at 0.75, after three frames, but is at 1.0, after
  // four. A wait of 0 still takes one frame. Both step sizes are exact in binary, so no rounding
  // shifts a result.
  const Case cases[] = {{1.0, 0.25, 4}, {0.9, 0.25, 4}, {0.0, 0.25, 1}, {2.0, 0.5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    bool resumed = false;
    scope.start(after(c.wait, resumed));
    EXPECT_FALSE(resumed);  // never before a frame
    EXPECT_EQ(framesUntil(resumed, c.dt), c.frame);
  }
}

TEST_F(TaskTest, NextFrameIsAlwaysALaterFrame) {
  int steps = 0;
  scope.start(twoFrames(steps));
  EXPECT_EQ(steps, 0);
  frame(0.1);
  EXPECT_EQ(steps, 1);  // resumed once, and waiting again for a later frame
  frame(0.1);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(scope.running(), 0u);
}

TEST_F(TaskTest, RequestsAndConditionsResumeInTheFirstFrameThatSeesThemTrue) {
  HttpCall call;
  Door door;
  bool byCall = false, byDoor = false;
  scope.start(onCall(&call, byCall));
  scope.start(throughDoor(door, byDoor));
  frame(0.1);
  EXPECT_FALSE(byCall || byDoor);
  call.finish(QString(), QByteArray(), 200);
  EXPECT_FALSE(byCall);  // only in a frame
  frame(0.1);
  EXPECT_TRUE(byCall);
  EXPECT_FALSE(byDoor);
  door.open = true;
  frame(0.1);
  EXPECT_TRUE(byDoor);
}

TEST_F(TaskTest, AScopeEndsItsTasksWhereverTheyWait) {
  HttpCall call;
  bool resumed = false;
  {
    TaskScope inner;
    inner.start(onCall(&call, resumed));
    inner.start(after(1, resumed));
    EXPECT_EQ(inner.running(), 2u);
  }
  call.finish(QString(), QByteArray(), 200);
  // Four frames of 0.5 make two seconds, twice the timed wait, and the call is finished too:
  // either task would have set the flag if it were still alive.
  EXPECT_EQ(framesUntil(resumed, 0.5, 4), 0);
}

}  // namespace
}  // namespace facets::testing
