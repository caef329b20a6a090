#include "window/pure/lesson.h"

#include <gtest/gtest.h>


namespace facets::lesson {
namespace {

struct Switches {
  bool on[9] = {};
  std::size_t count = 0;
};

Switches onlyOn(std::initializer_list<int> on, int first, std::size_t count) {
  Switches s;
  s.count = count;
  for (int n : on) s.on[n - first] = true;
  return s;
}

bool right(const Switches& s, std::span<const bool> key) { return quizRight(std::span<const bool>(s.on, s.count), key); }

TEST(LessonQuizzes, OnlyTheExactKeyIsRight) {
  EXPECT_TRUE(right(onlyOn({1, 2, 4, 5, 7}, 1, 8), kQuiz1Key));
  EXPECT_FALSE(right(onlyOn({1, 2, 3, 4, 5, 6, 7, 8}, 1, 8), kQuiz1Key)) << "all on: 3, 6 and 8 must be off";
  EXPECT_FALSE(right(onlyOn({}, 1, 8), kQuiz1Key));
  EXPECT_FALSE(right(onlyOn({1, 2, 4, 5}, 1, 8), kQuiz1Key)) << "one right switch missing";
  EXPECT_TRUE(right(onlyOn({9, 11, 13, 14, 16, 17}, 9, 9), kQuiz2Key));
  EXPECT_FALSE(right(onlyOn({9, 11, 13, 14, 16, 17, 15}, 9, 9), kQuiz2Key)) << "one wrong switch on";
  EXPECT_FALSE(right(onlyOn({9, 10, 11, 12, 13, 14, 15, 16, 17}, 9, 9), kQuiz2Key));
}

TEST(LessonLayout, MovesUseTruncatedDivisions) {
  // H = 1079: H/22 = 49, H/10 = 107, H/20 = 53, H/40 = 26.
  EXPECT_EQ(tabletPictureMove({300, 400}, 1079), (Point{280, 449}));
  EXPECT_EQ(phoneSlotsMove({300, 400}, 1079), (Point{300, 293}));
  // Each child keeps its x and falls H/10 below the one above it.
  EXPECT_EQ(phoneColumnMove({500, 900}, {120, 700}, 1079), (Point{500, 593}));
}

TEST(LessonLayout, ListChildrenRiseByTheirRow) {
  const int H = 720;  // H/20 = 36, H/40 = 18
  const int lista[16] = {36, 18, 0, -18, 36, 18, 0, -18, 36, 18, 0, -18, 36, 18, 0, -18};
  for (int k = 0; k < 16; ++k) EXPECT_EQ(listaRise(k, H), lista[k]) << k;
  EXPECT_EQ(listaRise(16, H), 0) << "children past 15 stay";
  const int lista2[18] = {36, 18, 0, -18, -36, 36, 18, 0, -18, 36, 18, 0, -18, -36, 36, 18, 0, -18};
  for (int k = 0; k < 18; ++k) EXPECT_EQ(lista2Rise(k, H), lista2[k]) << k;
  EXPECT_EQ(lista2Rise(3, 1079), -26) << "y - H/40, truncated";
}

}  // namespace
}  // namespace facets::lesson
