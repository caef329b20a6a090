#pragma once
// Reference resampler: the centre crop and bilinear blend written step by
// step, one pixel and one channel at a time, with nothing hoisted or
// precomputed. Tests and benchmarks compare the fast resampler against it.
//
// Reading of the blend, all in 32-bit float, products left to right and the
// four terms summed left to right:
//   v = ((1 - fy) * (1 - fx)) * P(c0, r0) + (fy * (1 - fx)) * P(c0, r1)
//     + ((1 - fy) * fx) * P(c1, r0) + (fy * fx) * P(c1, r1)
#include <cstddef>
#include <cstdint>

#include "core/pure/picture.h"

// Products and sums must round one by one, never fuse.
#if !defined(__clang__) && defined(__GNUC__)
#pragma GCC push_options
#pragma GCC optimize("fp-contract=off")
#endif

namespace facets::oracle {

inline Picture resampleAndCrop(const Picture& source, int targetWidth, int targetHeight) {
#if defined(__clang__)
#pragma clang fp contract(off)
#endif
  const int W = source.width;
  const int H = source.height;
  const int w = targetWidth;
  const int h = targetHeight;
  if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return {};
  if (source.rgba.size() != std::size_t(W) * std::size_t(H) * 4) return {};

  // 1. Aspect ratios.
  const float aspectSource = float(W) / float(H);
  const float aspectTarget = float(w) / float(h);

  // 2. Scale and crop offsets.
  float f;
  int x0 = 0;
  int y0 = 0;
  if (aspectSource > aspectTarget) {
    f = float(h) / float(H);
    x0 = int((float(W) - aspectTarget * float(H)) * 0.5f);
  } else {
    f = float(w) / float(W);
    y0 = int((float(H) - float(W) / aspectTarget) * 0.5f);
  }

  Picture target;
  target.width = w;
  target.height = h;
  target.rgba.resize(std::size_t(w) * std::size_t(h) * 4);

  const auto P = [&](int c, int r, int channel) -> float {
    return float(source.rgba[(std::size_t(r) * std::size_t(W) + std::size_t(c)) * 4 + std::size_t(channel)]);
  };

  // 3. Every target pixel.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // 3.1 Source row.
      float sy = float(y0) + float(y) / f;
      int r0 = int(sy);
      if (r0 >= H) {
        r0 = H - 1;
        sy = float(H - 1);
      }
      const int r1 = (r0 + 1 >= H) ? H - 1 : r0 + 1;
      const float fy = sy - float(r0);

      // 3.2 Source column.
      float sx = float(x0) + float(x) / f;
      int c0 = int(sx);
      if (c0 >= W) {
        c0 = W - 1;
        sx = float(W - 1);
      }
      const int c1 = (c0 + 1 >= W) ? W - 1 : c0 + 1;
      const float fx = sx - float(c0);

      // 3.3 Blend each channel.
      for (int channel = 0; channel < 4; ++channel) {
        const float v = (1.0f - fy) * (1.0f - fx) * P(c0, r0, channel) +
                        fy * (1.0f - fx) * P(c0, r1, channel) +
                        (1.0f - fy) * fx * P(c1, r0, channel) +
                        fy * fx * P(c1, r1, channel);
        target.rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + std::size_t(channel)] =
            std::uint8_t(int(v));
      }
    }
  }
  return target;
}

}  // namespace facets::oracle

#if !defined(__clang__) && defined(__GNUC__)
#pragma GCC pop_options
#endif
