#pragma once
// A point of a 3D scene in world units.

namespace facets::ar {

struct Vec3 {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

}  // namespace facets::ar
