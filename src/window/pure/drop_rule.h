#pragma once
// The drop rule of the lesson's drag-and-drop slots: which slot takes a
// dropped object, which occupant goes home and which entries are cleared.
// Standard C++ only.
#include <array>
#include <optional>
#include <string>

namespace facets::drop {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};
double distance(Vec3 a, Vec3 b);

// The names of the objects lying in slots 1-3; "" for an empty slot.
using Slots = std::array<std::string, 3>;

inline constexpr double kReach = 90;  // a slot takes objects strictly nearer

// 1-6 for "btn_001" ... "btn_006" (the start position it goes home to),
// 0 for any other name.
int startIndexOf(const std::string& name);

struct Outcome {
  int slot = 0;                       // 1-3: the slot that took the object; 0: none
  std::optional<std::string> homed;   // the slot's former occupant, sent to its start position
  int cleared = 0;                    // with no slot: the slot whose entry was cleared (0: none)
};

// Applies the rule to `slots` for object `name` dropped at `p`.
Outcome apply(Slots& slots, const std::string& name, Vec3 p, const std::array<Vec3, 3>& slotPositions);

// How many slots hold the object that fits them; `fits` names, for each
// slot, the object it wants ("" wants none).
int fitting(const Slots& slots, const Slots& fits);

// "TARGETS: " and the three entries joined by " , ".
std::string targetsLine(const Slots& slots);

}  // namespace facets::drop
