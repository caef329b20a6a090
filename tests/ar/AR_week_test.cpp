// "AR": once every day of Pippa's week has been tapped on a visit, the week
// is celebrated, once, with the stamp's sound.
#include <gtest/gtest.h>

#include <QStringList>

#include "ar/AR.h"
#include "ar/day_reactions.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class ArWeekTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    visit();
  }
  void visit() {
    open(QStringLiteral("AR"));
    ASSERT_TRUE(tap(QStringLiteral("btn_start")));
  }
  RA* controller() { return stage->current()->component<RA>(); }
  // A tap on a day's sign, as its 3D view hands it over.
  void tapDay(const char* sign) {
    const Node host = object(QString::fromLatin1(sign));
    ASSERT_TRUE(host) << sign;
    auto* reaction = host.object()->findChild<DayReaction*>();
    ASSERT_TRUE(reaction) << sign;
    reaction->tapped();
    frame();
  }
  int stampsHeard() const {
    int n = 0;
    for (const QUrl& clip : speaker.played) n += clip.toString().endsWith(QStringLiteral("/sounds/stamp.wav"));
    return n;
  }
  bool partyShown() { return object(QStringLiteral("week_party")).shown(); }
};

TEST_F(ArWeekTest, TheWeekIsCelebratedOnceAtTheLastDayNotYetTapped) {
  const struct {
    const char* what;
    QStringList taps;
    int doneAt;  // index of the tap that completes the week; -1 never
  } cases[] = {
      {"four days again and again", {"monday", "tuesday", "thursday", "friday", "monday", "tuesday", "friday"}, -1},
      {"Monday to Sunday", {"monday", "tuesday", "thursday", "friday", "sunday"}, 4},
      {"backwards, with repeats", {"sunday", "sunday", "friday", "monday", "friday", "thursday", "tuesday"}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    visit();
    speaker.played.clear();
    for (int k = 0; k < c.taps.size(); ++k) {
      tapDay(c.taps[k].toLatin1().constData());
      const bool done = c.doneAt >= 0 && k >= c.doneAt;
      EXPECT_EQ(controller()->weekDone(), done) << k;
      EXPECT_EQ(partyShown(), done) << k;
      EXPECT_EQ(stampsHeard(), done ? 1 : 0) << k;
    }
  }
  // After the last case's celebration the days go on reacting, without
  // another one.
  ASSERT_TRUE(tap(QStringLiteral("btn_party_ok")));
  EXPECT_FALSE(partyShown());
  for (const char* day : {"monday", "tuesday", "thursday", "friday", "sunday"}) tapDay(day);
  EXPECT_FALSE(partyShown());
  EXPECT_EQ(controller()->daysTapped(), 5);
}

TEST_F(ArWeekTest, ANewVisitCountsItsDaysAfresh) {
  for (const char* day : {"monday", "tuesday", "thursday", "friday"}) tapDay(day);
  EXPECT_EQ(controller()->daysTapped(), 4);
  visit();
  EXPECT_EQ(controller()->daysTapped(), 0);
  tapDay("sunday");
  EXPECT_FALSE(partyShown());
}

TEST_F(ArWeekTest, TheBackKeyClosesTheCelebrationAndTheScreenStays) {
  for (const char* day : {"monday", "tuesday", "thursday", "friday", "sunday"}) tapDay(day);
  ASSERT_TRUE(partyShown());
  pressBack();
  frame();
  EXPECT_FALSE(partyShown());
  EXPECT_EQ(screen(), QStringLiteral("AR"));
}

}  // namespace
}  // namespace facets::testing
