/*
 * Pins the layout arithmetic of the vocabulary board: which screens count as tablets, where items
 * are placed, how wide the content grows, where the scroll stands and which pictures are wanted
 * first. Grid positions build on one another, so layGrid places them in ascending order and the
 * tests read the finished map. Items are numbered from 1, while pages and scroll positions start
 * at 0.
 */
#include "core/pure/vocabulary_board.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/tablet.h"

namespace facets::board {
namespace {

// The grid of a board of `items` items plus the add button, placed item by
// item as the board does.
std::map<int, Point> layGrid(int items, int W, int H) {
  std::map<int, Point> at;
  // Placement may ask for the position of an earlier item, so the order must ascend; at.at(k)
  // throws for one not placed yet. Item 1 has no predecessor and takes the creation point. The
  // extra turn is the add button's.
  for (int n = 1; n <= items + 1; ++n)
    at[n] = n == 1 ? gridCreationPoint(W, H) : gridPlacement(n, [&](int k) { return at.at(k); }, W, H);
  return at;
}

TEST(VocabularyBoard, TabletWidthsAreExactlyFourAndTheMenuCountsTwoMore) {
  for (int w : {768, 1024, 1536, 2048}) EXPECT_TRUE(isTabletWidth(w) && isMenuTabletWidth(w)) << w;
  for (int w : {1668, 2224}) EXPECT_TRUE(!isTabletWidth(w) && isMenuTabletWidth(w)) << w;
  for (int w : {1280, 1080, 720, 767, 2049}) EXPECT_FALSE(isTabletWidth(w) || isMenuTabletWidth(w)) << w;
}

// Logical pixels: an Android tablet (1280×800) is a tablet by its shape; a
// phone (914×411) and the desktop's 1280×720 are not.
TEST(VocabularyBoard, TabletScreensByWidthOrByATabletsShape) {
  struct Case {
    int w, h;
    bool tablet, menuTablet;
  };
  // The shape limit is 1.6: 1280x800 meets it exactly, while 1281x800 (1.60125) and 1280x799 just
  // miss. Shape alone is not enough, as 960x600 is also 1.6 yet too small. 1024x600 and 1668x720
  // count by width alone.
  for (const Case& c : {Case{1280, 800, true, true}, Case{1920, 1200, true, true}, Case{2048, 1536, true, true},
                        Case{1024, 600, true, true}, Case{1668, 720, false, true}, Case{1280, 720, false, false},
                        Case{1080, 720, false, false}, Case{914, 411, false, false}, Case{1281, 800, false, false},
                        Case{1280, 799, false, false}, Case{800, 1280, false, false}, Case{960, 600, false, false}}) {
    EXPECT_EQ(isTabletScreen(c.w, c.h), c.tablet) << c.w << "x" << c.h;
    EXPECT_EQ(isMenuTabletScreen(c.w, c.h), c.menuTablet) << c.w << "x" << c.h;
  }
}

TEST(VocabularyBoard, ContentPanelsGrowByPagesOfFourAndOnePagePerItem) {
  struct Case {
    int entries, grid, single;
  };
  // The grid starts with one page of 1536 units even when empty and gains the next at 4 entries,
  // not 5. The single view takes 1536 per entry: 5 * 1536 = 7680.
  for (const Case& c : {Case{0, 1536, 0}, Case{3, 1536, 4608}, Case{4, 3072, 6144}, Case{5, 3072, 7680}}) {
    EXPECT_EQ(gridContentUnits(c.entries), c.grid) << c.entries;
    EXPECT_EQ(singleContentUnits(c.entries), c.single) << c.entries;
  }
}

TEST(VocabularyBoard, PagesHoldTopLeftTopRightBottomLeftBottomRight) {
  struct Case {
    const char* name;
    int W, H;
    Point first;
    double rowStep, columnStep, rowDrop;
  };
  // Tablet: (W/4 + 20, H/2 + H/4 - H/18 - 30), columns W/2 - 55 apart, rows
  // H/4 + H/10 apart. Phone: (W/30 + W/4, H/4 + H/2 - H/10), W/2 - W/30,
  // H/4 + H/70.
  const Case cases[] = {
      {"tablet 2048x1536", 2048, 1536, {532, 1037}, 1024, 969, 537},
      {"phone 1280x720", 1280, 720, {362, 468}, 640, 598, 190},
      {"phone with odd sizes 1281x721: each division truncates", 1281, 721, {362, 468}, 640, 598, 190},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto at = layGrid(5, c.W, c.H);
    EXPECT_DOUBLE_EQ(at.at(1).x, c.first.x);
    EXPECT_DOUBLE_EQ(at.at(1).y, c.first.y);
    EXPECT_DOUBLE_EQ(at.at(2).x, c.first.x + c.columnStep);  // top right
    EXPECT_DOUBLE_EQ(at.at(2).y, c.first.y);
    EXPECT_DOUBLE_EQ(at.at(3).x, c.first.x);  // bottom left
    EXPECT_DOUBLE_EQ(at.at(3).y, c.first.y - c.rowDrop);
    EXPECT_DOUBLE_EQ(at.at(4).x, c.first.x + c.columnStep);  // bottom right
    EXPECT_DOUBLE_EQ(at.at(4).y, c.first.y - c.rowDrop);
    // A new page is measured from the top right item before it, not from the first: on the
    // 1280x720 phone item 2 is at 362 + 598 = 960, so item 5 is at 960 + 640 = 1600.
    EXPECT_DOUBLE_EQ(at.at(5).x, at.at(2).x + c.rowStep);  // next page, top row
    EXPECT_DOUBLE_EQ(at.at(5).y, c.first.y);
    EXPECT_DOUBLE_EQ(at.at(6).x, at.at(5).x + c.columnStep);
    EXPECT_DOUBLE_EQ(at.at(6).y, c.first.y);
  }
}

TEST(VocabularyBoard, SingleViewItemsStartAtTheCentreOrHigherOnTablets) {
  EXPECT_DOUBLE_EQ(singleCreationPoint(2048, 1536).x, 1024);
  EXPECT_DOUBLE_EQ(singleCreationPoint(2048, 1536).y, 153 + 768);
  EXPECT_DOUBLE_EQ(singleCreationPoint(1281, 721).x, 640);
  EXPECT_DOUBLE_EQ(singleCreationPoint(1281, 721).y, 360);
}

TEST(VocabularyBoard, SingleViewScrollGoesFromTheFirstItemAtZeroToTheLastAtOne) {
  EXPECT_DOUBLE_EQ(singleScrollFor(1, 5), 0);
  EXPECT_DOUBLE_EQ(singleScrollFor(3, 5), 0.5);
  // EXPECT_EQ is deliberate, since EXPECT_DOUBLE_EQ would let a tiny error pass: 49 * (1.0 / 49)
  // comes out just below 1 in doubles.
  EXPECT_EQ(singleScrollFor(50, 50), 1.0);  // exactly
  EXPECT_EQ(singleScrollFor(98, 98), 1.0);
  // One item leaves no distance to scroll, and (1 - 1) / (1 - 1) would be NaN.
  EXPECT_DOUBLE_EQ(singleScrollFor(1, 1), 0);  // a lone item
}

TEST(Board, PicturesOfThePageOnScreenComeFirstThenItsNeighbours) {
  using V = std::vector<int>;
  EXPECT_EQ(picturesWanted(true, 0, 99, 1), (V{1, 2, 3, 4, 5, 6, 7, 8}));
  // Page 3 holds 13 to 16. At each distance the following page comes before the preceding one: 17
  // to 20, 9 to 12, then 21 to 24, 5 to 8.
  EXPECT_EQ(picturesWanted(true, 3, 99, 2),
            (V{13, 14, 15, 16, 17, 18, 19, 20, 9, 10, 11, 12, 21, 22, 23, 24, 5, 6, 7, 8}));
  EXPECT_EQ(picturesWanted(true, 2, 10, 1), (V{9, 10, 5, 6, 7, 8}));  // the last page holds two
  EXPECT_EQ(picturesWanted(false, 0, 98, 2), (V{1, 2, 3}));
  EXPECT_EQ(picturesWanted(false, 97, 98, 2), (V{98, 97, 96}));
  EXPECT_EQ(picturesWanted(false, 40, 98, 2), (V{41, 42, 40, 43, 39}));
  EXPECT_TRUE(picturesWanted(true, 0, 0).empty());
}

TEST(Board, GridPagesHoldFourItems) {
  // The page is (item - 1) / 4 in integers: item 4 gives 0, item 5 gives 1, item 99 gives 98 / 4 =
  // 24.
  const std::pair<int, int> cases[] = {{1, 0}, {4, 0}, {5, 1}, {13, 3}, {99, 24}};
  for (const auto& [item, page] : cases) EXPECT_EQ(gridPageOf(item), page) << item;
}

}  // namespace
}  // namespace facets::board
