#include <gtest/gtest.h>

#include "shell/scene_control.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

TEST(BackKeyRule, EveryPositionHasItsTarget) {
  const int expected[14] = {-1, 0, 1, 2, 3, 2, 7, 2, 2, 8, 2, 7, 11, 12};
  for (int p = 0; p < 14; ++p) EXPECT_EQ(SceneControl::backTarget(p), expected[p]) << "position " << p;
}

class BackKeyTest : public AppFixture {};

TEST_F(BackKeyTest, EscapeOnAScreenWithSceneControlFollowsTheRule) {
  struct Case {
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"settings", "menu"},        // 3 -> 2
      {"myvocabulary", "menu"},    // 8 -> 2
      {"AR", "AR-menu"},           // 6 -> 7
      {"AR2", "AR-menu"},          // 11 -> 7
      {"classroomObjects", "myvocabulary"},  // 9 -> 8
      {"menu", "intro"},           // 2 -> 1
  };
  for (const Case& c : cases) {
    open(QString::fromLatin1(c.from));
    pressBack();
    frame();
    EXPECT_EQ(screen(), QString::fromLatin1(c.to)) << c.from;
  }
}

TEST_F(BackKeyTest, ScreensWithoutSceneControlIgnoreTheKey) {
  for (const char* name : {"initial", "intro", "select_users"}) {
    open(QString::fromLatin1(name));
    pressBack();
    frame();
    EXPECT_EQ(screen(), QString::fromLatin1(name));
  }
}

TEST_F(BackKeyTest, TheKeyCountsOnlyInTheFrameItWasPressedIn) {
  open(QStringLiteral("settings"));
  frame();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("settings"));
  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
}

}  // namespace
}  // namespace facets::testing
