/*
 * Tests how playing time is booked and how a card's counter is found. The add rule sums the
 * seconds and takes a counter of zero as the sign that the part is new; the replace rule
 * overwrites the reading and keeps a separate flag for that. Both change the caller's variables in
 * place.
 */
#include "core/pure/booking.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/pure/data_model.h"

namespace facets {
namespace {

TEST(Booking, AddRuleCountsAPartDoneWhileItsCounterIsStillZero) {
  struct Case {
    const char* name;
    std::int32_t counter, done, seconds;
    std::int32_t counterAfter, doneAfter;
  };
  // In the last row max - 1 plus 10 would overflow, so the counter stops at max; done stays 1
  // because the counter was not zero.
  const Case cases[] = {
      {"first visit", 0, 3, 40, 40, 4},
      {"later visit only adds time", 40, 4, 12, 52, 4},
      {"a zero-second visit leaves the counter at 0", 0, 3, 0, 0, 4},
      {"so the next visit counts the part again", 0, 4, 5, 5, 5},
      {"the sum stays within 32 bits", std::numeric_limits<std::int32_t>::max() - 1, 1, 10,
       std::numeric_limits<std::int32_t>::max(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::int32_t counter = c.counter, done = c.done;
    bookAdd(counter, done, c.seconds);
    EXPECT_EQ(counter, c.counterAfter);
    EXPECT_EQ(done, c.doneAfter);
  }
}

TEST(Booking, ReplaceRuleKeepsTheLastReadingAndCountsTheFirstWinOnly) {
  std::int32_t counter = 0, done = 1;
  bool stamp = false;
  bookReplace(counter, stamp, done, 40);
  EXPECT_EQ(counter, 40);
  EXPECT_TRUE(stamp);
  EXPECT_EQ(done, 2);
  bookReplace(counter, stamp, done, 7);  // a second win
  EXPECT_EQ(counter, 7);
  EXPECT_EQ(done, 2);
}

TEST(Booking, CardCountersCoverIndexes0To27Only) {
  DataModel m;
  EXPECT_EQ(cardTimeCounter(m, 0), &m.mv_tempo[0]);
  EXPECT_EQ(cardTimeCounter(m, 27), &m.mv_tempo[27]);
  // 28 is the first index past the counters; callers have to expect a null pointer.
  for (int outside : {-1, 28, 1000}) EXPECT_EQ(cardTimeCounter(m, outside), nullptr) << outside;
}

}  // namespace
}  // namespace facets
