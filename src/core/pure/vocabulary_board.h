#pragma once
// Where the item board puts its items. Positions are screen pixels, origin
// bottom-left, y up, at an item's centre; W/k and H/k are integer divisions
// done before they are added.
#include <functional>
#include <vector>

namespace facets::board {

struct Point {
  double x = 0, y = 0;
};

// Width of one page of the views' content panels, in content units.
inline constexpr int kPageUnits = 1536;
// At most this many items (plus the add button) fit a board.
inline constexpr int kMaxItems = 98;

// Content panel widths for a board of `entries` items: the grid's pages of
// four with the add button after the last item, the single view's one page
// per item.
int gridContentUnits(int entries);
int singleContentUnits(int entries);

// Where grid item 1 and every new grid item is created.
Point gridCreationPoint(int W, int H);
// Where grid item n (n >= 2) goes, from the current positions of earlier
// items (`pos(k)` for k < n): the next slot of a page of two rows of two,
// a new page W/2 right of the previous page's top right item.
Point gridPlacement(int n, const std::function<Point(int)>& pos, int W, int H);

// Where single-view item 1 and every new one is created; item m >= 2 goes
// one screen width right of item m - 1.
Point singleCreationPoint(int W, int H);

// Normalised scroll position of the single view showing item i of
// `count`: the first at 0, the last at 1; a lone item at 0.
double singleScrollFor(int i, int count);
// The grid page (from 0) that holds item i (from 1): pages of four.
inline int gridPageOf(int i) { return i < 1 ? 0 : (i - 1) / 4; }

// The items (positions from 1, of `items`) whose pictures a board holds
// while it shows `page` (from 0) of the grid (pages of four) or of the
// single view (one item a page): that page's first, then the pages next to
// it, out to `reach` pages either way; nearer pages first, the next page
// before the one before.
std::vector<int> picturesWanted(bool grid, int page, int items, int reach = 2);

}  // namespace facets::board
