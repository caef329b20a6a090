#include "ar/pure/flying.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace facets::ar {

void Flying::setup(std::span<const Vec3> positions, const Uniform& uniform) {
  const std::size_t n = positions.size();
  pos.assign(positions.begin(), positions.end());
  sinal.assign(n, 1);
  speed.assign(n, 1);
  dir.assign(n, 1);
  alterei.assign(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    speed[i] = uniform(1, 19);
    dir[i] = uniform(1, 2);
  }
}

void Flying::step(double dt, std::span<Vec3> positions) {
  timer += dt;
  // Halves go to the even neighbour (the default rounding mode).
  seconds = int(std::nearbyint(std::fmod(timer, 60.0)));
  const std::size_t n = std::min(positions.size(), pos.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (seconds == 8 && !alterei[i]) {
      speed[i] /= 4;
      alterei[i] = true;
    }
    if (seconds == 9) alterei[i] = false;
    if (seconds == 15 && !alterei[i]) {
      // Saturates: a frame longer than a second can skip second 8.
      speed[i] = speed[i] > std::numeric_limits<int>::max() / 4 ? std::numeric_limits<int>::max() : speed[i] * 4;
      alterei[i] = true;
    }
    if (seconds == 16) alterei[i] = false;
    if (speed[i] <= 0) speed[i] = 1;

    Vec3& p = positions[i];
    if (p.x > pos[i].x + kBound || p.x < pos[i].x - kBound) sinal[i] = -sinal[i];
    const int stepX = speed[i] * sinal[i];
    p = Vec3{dir[i] == 1 ? p.x + stepX : p.x - stepX, p.y, 0};
  }
}

}  // namespace facets::ar
