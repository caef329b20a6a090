// The back key, once per press, and the pointer as the frames see it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/stage_fixture.h"
#include "platform/synthetic_input.h"

namespace facets::testing {
namespace {

class InputTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    // Each of the screens one, two, three goes one back on the back key.
    Probe::eachUpdate = [](Probe&) {
      if (Stage* s = Stage::instance(); s->backPressed()) s->load(s->currentPosition() - 1);
    };
  }
  void key(QEvent::Type type, bool autoRepeat) {
    QKeyEvent e(type, Qt::Key_Escape, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(window.get(), &e);
  }
};

TEST_F(InputTest, AHeldBackKeyIsOnePressHoweverTheSystemRepeatsIt) {
  struct Case {
    const char* how;
    bool marked;       // repeats carry the auto-repeat mark (X11, desktop)
    bool withRelease;  // each repeat comes as a release and a press
  };
  const Case cases[] = {{"marked repeats", true, true}, {"unmarked repeats", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    open(QStringLiteral("three"));
    key(QEvent::KeyPress, false);
    // 1.5 s held, a repeat every 33 ms after the first half second.
    for (int f = 0; f < 90; ++f) {
      if (f >= 30 && f % 2 == 0) {
        if (c.withRelease) key(QEvent::KeyRelease, c.marked);
        key(QEvent::KeyPress, c.marked);
      }
      frame();
    }
    key(QEvent::KeyRelease, false);
    frame();
    EXPECT_EQ(screen(), QStringLiteral("two"));
    // The next press is a press again.
    synthetic_input::key(*window, Qt::Key_Escape);
    frame();
    EXPECT_EQ(screen(), QStringLiteral("one"));
  }
}

TEST_F(InputTest, ThePointerIsInScreenPixelsAndItsPressAndReleaseLastOneFrame) {
  open(QStringLiteral("shapes"));
  EXPECT_EQ(Behaviour::screenSize(), QSize(1280, 720));
  synthetic_input::press(*window, QPointF(100, 20));
  Pointer p = Behaviour::pointer();
  EXPECT_TRUE(p.pressed && p.held && !p.released);
  EXPECT_EQ(p.position, QPointF(100, 700));
  frame();
  EXPECT_FALSE(Behaviour::pointer().pressed);
  EXPECT_TRUE(Behaviour::pointer().held);
  synthetic_input::move(*window, QPointF(300, 400));
  EXPECT_EQ(Behaviour::pointer().position, QPointF(300, 320));
  synthetic_input::release(*window, QPointF(300, 400));
  p = Behaviour::pointer();
  EXPECT_TRUE(p.released && !p.held);
  frame();
  EXPECT_FALSE(Behaviour::pointer().released);
}

}  // namespace
}  // namespace facets::testing
