#pragma once
// The chess board: cells 0 to 63 (cell = rank x 8 + file), their centres in
// the board's world, their names, the cell a ray hit lands in, and where the
// 32 pieces start.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ar/pure/vec3.h"

namespace facets::ar::chess {

// Piece kinds, in the order the template lists are indexed.
enum class Kind { King = 0, Queen = 1, Rook = 2, Knight = 3, Bishop = 4, Pawn = 5 };
inline constexpr int kKinds = 6;

// The back rank, file by file.
inline constexpr std::array<Kind, 8> kSetup = {Kind::Rook, Kind::Knight, Kind::Bishop, Kind::Queen,
                                              Kind::King, Kind::Bishop, Kind::Knight, Kind::Rook};

// How far a ray looks for the board.
inline constexpr double kRayLength = 100;

inline int rankOf(int cell) { return cell / 8; }
inline int fileOf(int cell) { return cell % 8; }

// The centre of a cell: (14 - 4 x rank, 1, 4 x file - 14).
Vec3 toWorldPoint(int cell);

// The cell's name: a letter A to H for the file and the number 1 to 8 of the
// rank ("D4" for cell 27); empty for a number outside 0 to 63.
std::string cellString(int cell);

struct RayHit {
  Vec3 point;
  double distance = 0;
};

// The cell whose square holds a point's x and z: -1 off the board (x and z
// from -16 to 16).
int cellAt(const Vec3& point);

// The cell a ray hit lies in: -1 without a hit, beyond kRayLength, or off
// the board.
int cellOfHit(const std::optional<RayHit>& hit);

struct Placement {
  int cell;
  bool white;
  Kind kind;
};

// The 32 pieces of a new game: white on ranks 0 and 1, black on 6 and 7.
std::vector<Placement> startingPlacements();

}  // namespace facets::ar::chess
