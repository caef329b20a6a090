#pragma once
// Flying school objects: each object moves sideways by a whole number of
// world units per frame, turning at 250 units either side of its resting
// place; at second 8 of every minute it slows to a quarter of its speed and
// at second 15 it speeds up four times.
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "ar/pure/vec3.h"

namespace facets::ar {

class Flying {
 public:
  // How far either side of its resting place an object goes before it turns.
  static constexpr double kBound = 250;

  // Uniform whole numbers from `low` to `high`, both included.
  using Uniform = std::function<int(int low, int high)>;

  // The opening steps for objects resting at `positions`: sense +1, a speed
  // of 1 to 19 and a base direction of 1 or 2 each, drawn in that order
  // object by object.
  void setup(std::span<const Vec3> positions, const Uniform& uniform);

  // One frame of `dt` seconds: the clock, the speed changes, the bounds and
  // the step, object by object. `positions` are the objects' current world
  // positions (as many as at setup); they are moved in place and their depth
  // is set to 0.
  void step(double dt, std::span<Vec3> positions);

  std::size_t count() const { return pos.size(); }

  // Per object, index = child index.
  std::vector<Vec3> pos;       // resting place
  std::vector<int> speed;      // units per frame
  std::vector<int> sinal;      // current sense, +1 or -1
  std::vector<int> dir;        // 1: the sense of sinal; 2: the opposite
  std::vector<bool> alterei;   // this second's speed change is applied
  double timer = 0;            // seconds since the start
  int seconds = 0;             // whole second within the minute
};

}  // namespace facets::ar
