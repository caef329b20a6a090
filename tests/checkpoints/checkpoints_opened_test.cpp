/*
 * Checks that opened checkpoints are remembered for each child through the device preferences.
 * Buttons are tapped, the marks on the screen are read back, and the same set is then asked of
 * device_prefs under the child's email. appState() is set before each child's visit and has to
 * name that child by then.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/device_prefs.h"
#include "core/pure/data_model.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class OpenedCheckpoints : public AppFixture {
 protected:
  std::set<int> ticked() {
    std::set<int> shown;
    for (int n = 1; n <= 4; ++n)
      if (object(QStringLiteral("btn%1").arg(n)).findShown(QStringLiteral("opened_mark"))) shown.insert(n);
    return shown;
  }
};

TEST_F(OpenedCheckpoints, EachChildSeesTheOnesSheOpenedOnThisDevice) {
  appState().email = "ana@example.com";
  open(QStringLiteral("checkpoints"));
  EXPECT_TRUE(ticked().empty());
  ASSERT_TRUE(tap(QStringLiteral("btn3")));
  EXPECT_EQ(ticked(), (std::set<int>{3})) << "at once";
  ASSERT_TRUE(tap(QStringLiteral("btn1")));
  open(QStringLiteral("checkpoints"));
  EXPECT_EQ(ticked(), (std::set<int>{1, 3})) << "kept for the next visit";
  // Another child on the same device starts with none; the profile files
  // are not where it is kept.
  appState() = DataModel();
  // Only a matricula this time: the fresh DataModel has dropped the email, so nothing ties this
  // child to the first.
  appState().matricula = "2023104571";
  open(QStringLiteral("checkpoints"));
  EXPECT_TRUE(ticked().empty());
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
  EXPECT_EQ(device_prefs::checkpointsOpened("ana@example.com"), (std::set<int>{1, 3}));
}

}  // namespace
}  // namespace facets::testing
