#include "window/pure/drop_rule.h"

#include <cmath>

namespace facets::drop {

double distance(Vec3 a, Vec3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }

int startIndexOf(const std::string& name) {
  for (int k = 1; k <= 6; ++k)
    if (name == "btn_00" + std::to_string(k)) return k;
  return 0;
}

Outcome apply(Slots& slots, const std::string& name, Vec3 p, const std::array<Vec3, 3>& slotPositions) {
  Outcome out;
  for (int s = 0; s < 3; ++s) {
    if (distance(p, slotPositions[std::size_t(s)]) < kReach) {
      out.slot = s + 1;
      break;
    }
  }
  if (out.slot > 0) {
    std::string& entry = slots[std::size_t(out.slot - 1)];
    if (startIndexOf(entry) > 0) out.homed = entry;
    entry = name;
    // One other slot loses the name: the next one first, wrapping 1 → 2 → 3,
    // 2 → 1 → 3, 3 → 2 → 1.
    static constexpr int kOthers[3][2] = {{1, 2}, {0, 2}, {1, 0}};
    for (int other : kOthers[out.slot - 1]) {
      if (slots[std::size_t(other)] == name) {
        slots[std::size_t(other)].clear();
        break;
      }
    }
    return out;
  }
  for (int s = 0; s < 3; ++s) {
    if (slots[std::size_t(s)] == name) {
      slots[std::size_t(s)].clear();
      out.cleared = s + 1;
      break;
    }
  }
  return out;
}

int fitting(const Slots& slots, const Slots& fits) {
  int n = 0;
  for (std::size_t s = 0; s < slots.size(); ++s) n += !fits[s].empty() && slots[s] == fits[s];
  return n;
}

std::string targetsLine(const Slots& slots) { return "TARGETS: " + slots[0] + " , " + slots[1] + " , " + slots[2]; }

}  // namespace facets::drop
