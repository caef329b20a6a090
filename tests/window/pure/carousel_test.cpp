#include "window/pure/carousel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace facets::carousel {
namespace {

TEST(CarouselFigures, PhoneAndTabletWidths) {
  struct Case {
    int W;
    float scale;
    float S;
    int speed;
    int threshold;
    int drop;  // how far the threshold falls at a recycle
  };
  for (const Case& c : {Case{1080, kPhoneScale, 693.f, -8, -720, 1040}, Case{768, 1.f, 352.f, -5, -512, 884},
                        Case{720, kPhoneScale, 462.f, -5, -480, 860}, Case{1440, kPhoneScale, 924.f, -12, -960, 1220}}) {
    EXPECT_NEAR(spacing(c.W, c.scale), c.S, 1e-3) << c.W;
    EXPECT_EQ(speed(c.W), c.speed) << c.W;
    EXPECT_EQ(firstThreshold(c.W), c.threshold) << c.W;
    EXPECT_EQ(firstThreshold(c.W) - nextThreshold(firstThreshold(c.W), c.W), c.drop) << c.W;
  }
  // Truncation before the product: 1.4 * (1000/3) would be 466.67.
  EXPECT_NEAR(spacing(1000, kPhoneScale), 1.4f * 333 + 1.4f * 125, 1e-3);
}

TEST(CarouselFigures, RecyclingWindowIncludesBothEnds) {
  EXPECT_TRUE(recycles(-720, -720));
  EXPECT_TRUE(recycles(-920, -720));
  EXPECT_FALSE(recycles(-719.5, -720));
  EXPECT_FALSE(recycles(-920.5, -720));
}

TEST(CarouselFigures, ElevenRightPicturesOfTwentyThree) {
  int right = 0;
  for (int k = 0; k < kPictures; ++k) right += isRight(k);
  EXPECT_EQ(right, kRightCount);
  for (int wrong : {0, 1, 3, 4, 9, 11, 14, 15, 16, 17, 21, 22}) EXPECT_FALSE(isRight(wrong)) << wrong;
}

TEST(CarouselOrder, EveryPictureOnceWhateverTheDraws) {
  std::mt19937 gen(7);
  std::vector<std::vector<int>> orders;
  for (int run = 0; run < 3; ++run) {
    std::vector<int> order = drawOrder([&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); });
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < kPictures; ++k) EXPECT_EQ(sorted[std::size_t(k)], k);
    orders.push_back(order);
  }
  EXPECT_NE(orders[0], orders[1]) << "each visit draws a new order";
  // Always the first one left: the pictures in their own order.
  const std::vector<int> first = drawOrder([](int) { return 0; });
  for (int k = 0; k < kPictures; ++k) EXPECT_EQ(first[std::size_t(k)], k);
}

TEST(CarouselOrder, EndsTakeTheLowestSlotOnATie) {
  const double xs[] = {10, -5, 30, -5, 30};
  EXPECT_EQ(ends(xs), std::make_pair(1, 2));
}

}  // namespace
}  // namespace facets::carousel
