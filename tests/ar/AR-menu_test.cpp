// "AR-menu": its three buttons open the activities or the menu, each showing
// the loading indicator first and booking nothing; back leads to the menu.
#include <gtest/gtest.h>

#include "core/pure/data_model.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class ArMenuTest : public AppFixture {};

TEST_F(ArMenuTest, ButtonsOpenTheActivitiesAndTheMenu) {
  const std::pair<const char*, const char*> buttons[] = {
      {"btn_ar1", "AR"}, {"btn_ar2", "AR2"}, {"btn_menu", "menu"}};
  for (const auto& [button, target] : buttons) {
    SCOPED_TRACE(button);
    open(QStringLiteral("AR-menu"));
    EXPECT_FALSE(object(QStringLiteral("loading")).shown());
    ASSERT_TRUE(tap(QString::fromLatin1(button)));
    EXPECT_TRUE(object(QStringLiteral("loading")).shown());
    frame();
    EXPECT_EQ(screen(), QString::fromLatin1(target));
  }
  EXPECT_EQ(appState().ar_feitas, 0);
  open(QStringLiteral("AR-menu"));
  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
}

}  // namespace
}  // namespace facets::testing
