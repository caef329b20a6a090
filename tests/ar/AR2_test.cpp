// "AR2" (RA2): its intro over the first page, its load task, booking its
// own counter, and the way to "AR" that books nothing.
#include <gtest/gtest.h>

#include "ar/AR2.h"
#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class Ar2Test : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    appState().email = "ana@example.com";
  }
  bool shown(const char* name) { return object(QString::fromLatin1(name)).shown(); }
};

TEST_F(Ar2Test, TheIntroClosesOverTheFirstPage) {
  open(QStringLiteral("AR2"));
  EXPECT_TRUE(stage->current()->component<FunctionsClass>()->StartCount);
  EXPECT_TRUE(shown("grp_intro"));
  EXPECT_TRUE(shown("obj1"));
  EXPECT_FALSE(shown("obj2"));
  ASSERT_TRUE(tap(QStringLiteral("btn_start")));
  EXPECT_FALSE(shown("grp_intro"));
  EXPECT_TRUE(shown("obj1"));
  EXPECT_FALSE(object(QStringLiteral("info")).valid());
}

TEST_F(Ar2Test, WakingStartsTheLoadTaskOfTheExternalFiles) {
  open(QStringLiteral("AR2"));
  const QString loading = QStringLiteral("<facets> Loading external files XML...");
  const QString done = QStringLiteral("<facets> Fim do Load!");
  EXPECT_TRUE(log.contains(loading));
  EXPECT_FALSE(log.contains(done));
  step(0.15);
  EXPECT_FALSE(log.contains(done));
  step(0.1);
  EXPECT_EQ(log.count(done), 1);
  EXPECT_LT(log.lines.indexOf(loading), log.lines.indexOf(done));
}

TEST_F(Ar2Test, LeavingBooksItsOwnCounterAndTheFirstActivityBooksNothing) {
  open(QStringLiteral("AR2"));
  step(30);
  ASSERT_TRUE(tap(QStringLiteral("btn_other")));  // Click_RA1
  EXPECT_TRUE(shown("loading"));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("AR"));
  EXPECT_EQ(appState().ar_tempoB, 0);
  EXPECT_EQ(appState().ar_feitas, 0);

  open(QStringLiteral("AR2"));
  step(7);
  ASSERT_TRUE(tap(QStringLiteral("btn_home")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  EXPECT_EQ(appState().ar_tempoB, 7);
  EXPECT_EQ(appState().ar_tempoA, 0);
  EXPECT_EQ(appState().ar_feitas, 1);

  open(QStringLiteral("AR2"));
  step(2);
  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("AR-menu"));
  EXPECT_EQ(appState().ar_tempoB, 7);
}

}  // namespace
}  // namespace facets::testing
