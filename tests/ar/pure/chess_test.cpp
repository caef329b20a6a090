/*
 * Pins down how the board's cells map to names, world points and ray hits, and how a new game is
 * laid out. Cells run from 0 to 63, eight to a rank, so 27 is rank 3, file 3, or D4. The hit tests
 * take their centres from toWorldPoint, whose values are fixed by a test of their own.
 */
#include "ar/pure/chess.h"

#include <gtest/gtest.h>

#include <set>

namespace facets::ar::chess {
namespace {

TEST(Chess, CellNames) {
  const std::pair<int, const char*> cases[] = {
      {0, "A1"}, {7, "H1"}, {8, "A2"}, {27, "D4"}, {59, "D8"}, {63, "H8"}, {-1, ""}, {64, ""}};
  for (const auto& [cell, name] : cases) EXPECT_EQ(cellString(cell), name) << cell;
}

// x falls by 4 a rank from 14 and z rises by 4 a file from -14: cell 27 gives 14 - 12 = 2 and -14
// + 12 = -2.
TEST(Chess, WorldPointsAreCellCentres4UnitsApart) {
  EXPECT_EQ(toWorldPoint(27), (Vec3{2, 1, -2}));
  EXPECT_EQ(toWorldPoint(0), (Vec3{14, 1, -14}));
  EXPECT_EQ(toWorldPoint(7), (Vec3{14, 1, 14}));
  EXPECT_EQ(toWorldPoint(56), (Vec3{-14, 1, -14}));
  EXPECT_EQ(toWorldPoint(63), (Vec3{-14, 1, 14}));
}

TEST(Chess, AHitAnywhereInACellGivesThatCell) {
  for (int cell = 0; cell < 64; ++cell) {
    const Vec3 c = toWorldPoint(cell);
    // Cells reach 2 to each side of their centre, so 1.9 stays just inside.
    for (double dx : {-1.9, 0.0, 1.9})
      for (double dz : {-1.9, 0.0, 1.9})
        ASSERT_EQ(cellOfHit(RayHit{{c.x + dx, 0, c.z + dz}, 20}), cell) << cell << " " << dx << " " << dz;
  }
}

TEST(Chess, HitsThatGiveNoCell) {
  struct Case {
    const char* name;
    std::optional<RayHit> hit;
    int cell;
  };
  // The edges are not symmetric: x = 16 and z = -16 still belong to the board, x = -16 and z = 16
  // do not. A distance of exactly 100 counts, and the hit's height plays no part.
  const Case cases[] = {
      {"the corner of cell 0", RayHit{{13, 0, -13}, 40}, 0},
      {"a miss", std::nullopt, -1},
      {"at the ray's length", RayHit{{13, 0, -13}, 100}, 0},
      {"beyond it", RayHit{{13, 0, -13}, 100.5}, -1},
      {"the board's near edge", RayHit{{16, 0, -16}, 40}, 0},
      {"past rank 0", RayHit{{16.5, 0, 0}, 40}, -1},
      {"past rank 7", RayHit{{-16, 0, 0}, 40}, -1},
      {"past file 0", RayHit{{0, 0, -16.5}, 40}, -1},
      {"past file 7", RayHit{{0, 0, 16}, 40}, -1},
      {"on a piece's head, over its cell", RayHit{{toWorldPoint(52).x + 0.3, 6, toWorldPoint(52).z}, 40}, 52},
  };
  for (const Case& c : cases) EXPECT_EQ(cellOfHit(c.hit), c.cell) << c.name;
}

TEST(Chess, PiecesOfANewGame) {
  const std::vector<Placement> pieces = startingPlacements();
  ASSERT_EQ(pieces.size(), 32u);
  std::set<int> cells;
  int white = 0;
  for (const Placement& p : pieces) {
    cells.insert(p.cell);
    white += p.white;
    const int rank = rankOf(p.cell);
    EXPECT_EQ(p.white, rank <= 1) << p.cell;
    if (rank == 1 || rank == 6)
      EXPECT_EQ(p.kind, Kind::Pawn) << p.cell;
    else
      EXPECT_EQ(p.kind, kSetup[std::size_t(fileOf(p.cell))]) << p.cell;
  }
  // The set drops duplicates, so 32 entries mean no two pieces share a cell.
  EXPECT_EQ(cells.size(), 32u);
  EXPECT_EQ(white, 16);
  auto at = [&](int cell) {
    for (const Placement& p : pieces)
      if (p.cell == cell) return p;
    // A missing piece comes back as a pawn, which fails the king and queen checks below.
    return Placement{-1, false, Kind::Pawn};
  };
  EXPECT_EQ(at(3).kind, Kind::Queen);
  EXPECT_EQ(at(59).kind, Kind::Queen);
  EXPECT_EQ(at(4).kind, Kind::King);
  EXPECT_EQ(at(60).kind, Kind::King);
  EXPECT_TRUE(at(3).white);
  EXPECT_FALSE(at(60).white);
}

}  // namespace
}  // namespace facets::ar::chess
