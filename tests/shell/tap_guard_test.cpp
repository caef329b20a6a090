// Taps in the first moments after a screen is shown are dropped: the second
// tap of a double tap does not reach the new screen.
#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class TapGuardTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    stage->setTapGuard(0.3);
  }
};

TEST_F(TapGuardTest, ADoubleTapOpensOneScreen) {
  open(QStringLiteral("menu"));
  step(0.5);
  ASSERT_TRUE(tap(QStringLiteral("btn1")));
  frame();
  ASSERT_EQ(screen(), QStringLiteral("myvocabulary"));
  // The double tap's second half lands where a card now is.
  ASSERT_TRUE(tap(QStringLiteral("grp0")));
  frame();
  step(0.2);
  ASSERT_TRUE(tap(QStringLiteral("grp0")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("myvocabulary"));
  step(0.1);
  ASSERT_TRUE(tap(QStringLiteral("grp0")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("classroomObjects"));
}

TEST_F(TapGuardTest, TheTimeCountsFromTheFirstFrameAfterTheLoad) {
  open(QStringLiteral("settings"));
  frame(1.0);  // a slow first frame: the student has not seen the screen yet
  EXPECT_FALSE(stage->takesTaps());
  ASSERT_TRUE(tap(QStringLiteral("btn_logout")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("settings"));
  step(0.3);
  EXPECT_TRUE(stage->takesTaps());
  ASSERT_TRUE(tap(QStringLiteral("btn_logout")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("intro"));
}

}  // namespace
}  // namespace facets::testing
