#include "ar/pure/chess.h"

#include <cmath>

namespace facets::ar::chess {

Vec3 toWorldPoint(int cell) {
  return Vec3{14.0 - 4.0 * rankOf(cell), 1.0, 4.0 * fileOf(cell) - 14.0};
}

std::string cellString(int cell) {
  if (cell < 0 || cell > 63) return {};
  return std::string(1, char('A' + fileOf(cell))) + std::to_string(rankOf(cell) + 1);
}

int cellAt(const Vec3& point) {
  // The board's corner of cell 0 moved to the origin: rank grows along -x,
  // file along +z.
  const double across = -(point.x - 16.0);
  const double along = point.z + 16.0;
  if (!(across >= 0 && across < 32 && along >= 0 && along < 32)) return -1;
  const int rank = int(std::trunc(across)) / 4;
  const int file = int(std::trunc(along)) / 4;
  return rank * 8 + file;
}

int cellOfHit(const std::optional<RayHit>& hit) {
  if (!hit || hit->distance > kRayLength) return -1;
  return cellAt(hit->point);
}

std::vector<Placement> startingPlacements() {
  std::vector<Placement> pieces;
  pieces.reserve(32);
  for (int file = 0; file < 8; ++file) pieces.push_back({file, true, kSetup[std::size_t(file)]});
  for (int cell = 8; cell < 16; ++cell) pieces.push_back({cell, true, Kind::Pawn});
  for (int cell = 48; cell < 56; ++cell) pieces.push_back({cell, false, Kind::Pawn});
  for (int file = 0; file < 8; ++file) pieces.push_back({56 + file, false, kSetup[std::size_t(file)]});
  return pieces;
}

}  // namespace facets::ar::chess
