/*
 * Tests how a profile's counters become the figures of a progress view: stars for each card, whole
 * minutes, stamps and finished parts. The counters are set on a DataModel and summarize is checked
 * with ordinary, negative and extreme values.
 */
#include "core/pure/progress_view.h"

#include <gtest/gtest.h>

#include <climits>

namespace facets::progress_view {
namespace {

TEST(ProgressView, StarsByTimeOnACard) {
  struct Case {
    std::int32_t seconds;
    int stars;
  };
  // The steps lie at 1, 60 and 180 seconds; each is tested on both sides.
  for (const Case& c : {Case{INT32_MIN, 0}, Case{-5, 0}, Case{0, 0}, Case{1, 1}, Case{59, 1}, Case{60, 2}, Case{179, 2},
                        Case{180, 3}, Case{INT32_MAX, 3}})
    EXPECT_EQ(starsFor(c.seconds), c.stars) << c.seconds;
}

TEST(ProgressView, ASummaryOfTheProfilesCounters) {
  DataModel m;
  m.ww_selo2 = m.ww_selo4 = true;
  m.mv_tempo[0] = 30;
  m.mv_tempo[5] = 200;
  m.mv_tempo[27] = 90;
  m.mv_tempo[3] = -40;  // damaged: neither a card nor time
  m.ww_tempoA = 100, m.ww_tempoB = 30, m.ww_tempoD = -9;
  // The times are added before dividing: 59 + 61 = 120 s gives 2 minutes, where separate rounding
  // would give 1.
  m.ar_feitas = 1, m.ar_tempoA = 59, m.ar_tempoB = 61;
  const Summary s = summarize(m);
  EXPECT_EQ(s.stamps, (std::array<bool, 4>{false, true, false, true}));
  ASSERT_EQ(s.cards.size(), 3u);
  EXPECT_EQ(s.cards[0].card, 0);
  EXPECT_EQ(s.cards[0].stars, 1);
  EXPECT_EQ(s.cards[1].card, 5);
  EXPECT_EQ(s.cards[1].stars, 3);
  EXPECT_EQ(s.cards[2].card, 27);
  EXPECT_EQ(s.cards[2].stars, 2);
  EXPECT_EQ(s.vocabularyMinutes, 5);  // 320 s
  EXPECT_EQ(s.lessonMinutes, 2);      // 130 s
  EXPECT_EQ(s.arMinutes, 2);
  EXPECT_EQ(s.arDone, 1);
  EXPECT_EQ(s.arTotal, 2);
  // Counters at their limits stay in range.
  m.mv_tempo.fill(INT32_MAX);
  m.ar_feitas = 99;
  const Summary big = summarize(m);
  // The sum is about 60 billion seconds, too much for 32 bits, but its minutes fit an int.
  EXPECT_EQ(big.vocabularyMinutes, int(28LL * INT32_MAX / 60));
  // The 99 finished parts are cut to the total of 2.
  EXPECT_EQ(big.arDone, 2);
}

}  // namespace
}  // namespace facets::progress_view
