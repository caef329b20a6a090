/*
 * Computes the layout of the vocabulary board in its grid form, four items to a page, and its
 * single form, one to a page. Items are numbered from 1 and pages from 0.
 */
#include "core/pure/vocabulary_board.h"

#include <algorithm>

#include "platform/tablet.h"

namespace facets::board {


// 3 entries need one page and 4 already give two, so a full last page is followed by an empty one.
int gridContentUnits(int entries) { return (entries / 4 + 1) * kPageUnits; }
int singleContentUnits(int entries) { return entries * kPageUnits; }

Point gridCreationPoint(int W, int H) {
  if (isTabletScreen(W, H)) return {double(W / 4 + 20), double(H / 2 + H / 4 - H / 18 - 30)};
  return {double(W / 30 + W / 4), double(H / 4 + H / 2 - H / 10)};
}

Point gridPlacement(int n, const std::function<Point(int)>& pos, int W, int H) {
  const int p = n - 1;
  const bool tablet = isTabletScreen(W, H);
  // For n = 5, p is 4 and the anchor is item 2, the previous page's top right.
  if (p % 4 == 0) {  // first item of a new page
    const Point topRight = pos(p - 2);
    return {topRight.x + W / 2, topRight.y};
  }
  const Point previous = pos(p);
  if (n % 2 == 0)  // right-hand item of a row
    return {previous.x + W / 2 - (tablet ? 55 : W / 30), previous.y};
  // left-hand item of the second row, under the page's first item
  return {pos(p - 1).x, previous.y - H / 4 - (tablet ? H / 10 : H / 70)};
}

Point singleCreationPoint(int W, int H) {
  if (isTabletScreen(W, H)) return {double(W / 2), double(H / 10 + H / 2)};
  return {double(W / 2), double(H / 2)};
}

double singleScrollFor(int i, int count) {
  if (count <= 1) return 0;
  // The factor 1.0 forces floating division: item 3 of 5 gives 0.5.
  return std::min((i - 1) * 1.0 / (count - 1), 1.0);
}

std::vector<int> picturesWanted(bool grid, int page, int items, int reach) {
  const int perPage = grid ? 4 : 1;
  // Nearest pages come first, the following one before the preceding: page 1 with reach 1 and 6
  // grid items gives 5, 6, 1, 2, 3, 4.
  std::vector<int> pages{page};
  for (int d = 1; d <= reach; ++d) {
    pages.push_back(page + d);
    pages.push_back(page - d);
  }
  std::vector<int> out;
  for (const int p : pages) {
    if (p < 0) continue;
    for (int k = 1; k <= perPage; ++k)
      if (const int n = p * perPage + k; n <= items) out.push_back(n);
  }
  return out;
}

}  // namespace facets::board
