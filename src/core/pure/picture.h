#pragma once
// A decoded picture: 8-bit RGBA pixels in memory.
#include <cstdint>
#include <vector>

namespace facets {

struct Picture {
  int width = 0, height = 0;
  // Row by row, 4 bytes per pixel (R, G, B, A); row 0 first.
  std::vector<std::uint8_t> rgba;
};

}  // namespace facets
