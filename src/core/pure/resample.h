#pragma once
// Centre crop and bilinear resampling of an RGBA picture to a fixed size.
#include <string_view>

#include "core/pure/picture.h"

namespace facets {

// Which inner loop does the work. `best` picks the fastest one this processor
// runs; a kernel it cannot run falls back to the next slower one. All give
// bit-identical pictures.
enum class ResampleKernel { best, scalar, sse2, avx2 };

struct ResampleOptions {
  int threads = 0;  // 0: as many as pay for the picture's size, up to `cores`; otherwise at most this many
  ResampleKernel kernel = ResampleKernel::best;
  int cores = 1;    // the cores the process may use (its affinity mask: the platform knows them)
};

// Largest target accepted, in pixels (1 GiB of RGBA).
inline constexpr long long kMaxResamplePixels = 1LL << 28;

// Why a call with these arguments gives an empty picture, or "" when it does
// not: empty source, size not matching the pixel buffer, target size not
// positive or too large.
std::string_view resampleInputError(const Picture& source, int targetWidth, int targetHeight);

// A new picture of exactly targetWidth x targetHeight pixels: the source cut
// equally on both sides of its longer direction to the target's proportions
// and scaled bilinearly, in 32-bit float. Edges repeat the last row and
// column. An empty picture when resampleInputError() names a problem. The
// source is not changed.
Picture resampleAndCrop(const Picture& source, int targetWidth, int targetHeight);
Picture resampleAndCrop(const Picture& source, int targetWidth, int targetHeight,
                        const ResampleOptions& options);

// Whether this processor runs the kernel itself rather than a fallback.
bool resampleKernelAvailable(ResampleKernel kernel);

}  // namespace facets
