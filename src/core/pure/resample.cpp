#include "core/pure/resample.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "core/pure/resample_kernels.h"

// Built with -ffp-contract=off (see CMakeLists.txt): every product and sum
// below rounds on its own.

namespace facets {
namespace {

using resample_detail::ColumnTable;
using resample_detail::RowSource;

// Below this many target pixels per thread, starting a thread costs more
// than it saves; beyond kMaxThreads memory bandwidth is the limit.
constexpr long long kPixelsPerThread = 48 * 1024;
constexpr long long kMaxThreads = 8;
// Rows are handed out in about this many parts per thread.
constexpr int kTakesPerThread = 8;

// Scale and crop offsets: the source is cut equally on both sides of its
// relatively longer direction.
struct Geometry {
  float f;
  int x0, y0;
};

Geometry geometryOf(int W, int H, int w, int h) {
  const float aspectSource = float(W) / float(H);
  const float aspectTarget = float(w) / float(h);
  if (aspectSource > aspectTarget)
    return {float(h) / float(H), int((float(W) - aspectTarget * float(H)) * 0.5f), 0};
  return {float(w) / float(W), 0, int((float(H) - float(W) / aspectTarget) * 0.5f)};
}

// Source position of target index i along one direction: the two source
// indices to blend and the fraction between them. Past the end the last
// index is used with fraction 0.
struct Position {
  int i0, i1;
  float fraction;
};

Position positionOf(int offset, int i, float f, int size) {
  float s = float(offset) + float(i) / f;
  int i0 = int(s);
  if (i0 >= size) {
    i0 = size - 1;
    s = float(size - 1);
  } else if (i0 < 0) {
    // Only reachable through float rounding of offsets beyond 2^24 pixels;
    // keeps every read inside the source.
    i0 = 0;
    s = 0.0f;
  }
  const int i1 = (i0 + 1 >= size) ? size - 1 : i0 + 1;
  return {i0, i1, s - float(i0)};
}

// Owns the per-column tables that ColumnTable points into.
class Columns {
 public:
  Columns(const Geometry& g, int sourceWidth, int targetWidth)
      : offset0_(std::size_t(targetWidth)),
        offset1_(std::size_t(targetWidth)),
        fx_(std::size_t(targetWidth)),
        oneMinusFx_(std::size_t(targetWidth)),
        weights8_(std::size_t(targetWidth) * 8) {
    pairEnd_ = targetWidth;
    for (int x = 0; x < targetWidth; ++x) {
      const Position p = positionOf(g.x0, x, g.f, sourceWidth);
      const std::size_t i = std::size_t(x);
      offset0_[i] = p.i0 * 4;
      offset1_[i] = p.i1 * 4;
      fx_[i] = p.fraction;
      oneMinusFx_[i] = 1.0f - p.fraction;
      const auto weights = weights8_.begin() + std::ptrdiff_t(i * 8);
      std::fill_n(weights, 4, oneMinusFx_[i]);
      std::fill_n(weights + 4, 4, fx_[i]);
      if (p.i1 != p.i0 + 1 && pairEnd_ == targetWidth) pairEnd_ = x;
    }
  }

  ColumnTable table() const {
    return {offset0_.data(),     offset1_.data(),  fx_.data(),
            oneMinusFx_.data(), weights8_.data(), pairEnd_};
  }

 private:
  std::vector<std::int32_t> offset0_, offset1_;
  std::vector<float> fx_, oneMinusFx_, weights8_;
  int pairEnd_ = 0;
};

using RowKernel = void (*)(ColumnTable, RowSource, std::uint8_t*, int);

void blendRowScalarWhole(ColumnTable columns, RowSource row, std::uint8_t* out, int width) {
  resample_detail::blendRowScalar(columns, row, out, 0, width);
}

bool cpuRuns(ResampleKernel kernel) {
#if defined(FACETS_RESAMPLE_X86)
  __builtin_cpu_init();  // also right when called from a static constructor
#endif
  switch (kernel) {
    case ResampleKernel::best:
    case ResampleKernel::scalar:
      return true;
#if defined(FACETS_RESAMPLE_X86)
    case ResampleKernel::sse2:
      return __builtin_cpu_supports("sse2");
    case ResampleKernel::avx2:
      return __builtin_cpu_supports("avx2");
#else
    case ResampleKernel::sse2:
    case ResampleKernel::avx2:
      return false;
#endif
  }
  return false;
}

// The requested kernel, or the next slower one this processor runs.
RowKernel kernelFor(ResampleKernel requested) {
  if (requested == ResampleKernel::best) requested = ResampleKernel::avx2;
#if defined(FACETS_RESAMPLE_X86)
  if (requested == ResampleKernel::avx2 && cpuRuns(ResampleKernel::avx2))
    return resample_detail::blendRowAvx2;
  if (requested != ResampleKernel::scalar && cpuRuns(ResampleKernel::sse2))
    return resample_detail::blendRowSse2;
#endif
  return blendRowScalarWhole;
}

int threadCount(const ResampleOptions& options, int w, int h) {
  const long long most = options.threads > 0 ? options.threads : std::min<long long>(kMaxThreads, options.cores);
  const long long n = std::clamp((long long)w * h / kPixelsPerThread, 1LL, std::max(most, 1LL));
  return int(std::min<long long>(n, h));
}

struct Job {
  const Picture& source;
  Geometry geometry;
  ColumnTable columns;
  RowKernel kernel;
  Picture& target;
  int rowsPerTake;
  std::atomic<int> nextRow{0};
};

void blendRows(const Job& job, int yBegin, int yEnd) {
  const int H = job.source.height;
  const std::size_t sourceStride = std::size_t(job.source.width) * 4;
  const std::size_t targetStride = std::size_t(job.target.width) * 4;
  const std::uint8_t* source = job.source.rgba.data();
  std::uint8_t* target = job.target.rgba.data();
  const auto rowAt = [&](int i) { return source + std::size_t(i) * sourceStride; };
  Position next = positionOf(job.geometry.y0, yBegin, job.geometry.f, H);
  for (int y = yBegin; y < yEnd; ++y) {
    const Position p = next;
    if (y + 1 < yEnd) next = positionOf(job.geometry.y0, y + 1, job.geometry.f, H);
    const RowSource row{rowAt(p.i0),   rowAt(p.i1), p.fraction, 1.0f - p.fraction,
                        rowAt(next.i0), rowAt(next.i1)};
    job.kernel(job.columns, row, target + std::size_t(y) * targetStride, job.target.width);
  }
}

// Takes rows until none are left, so a thread that starts late does less.
void work(Job& job) {
  const int h = job.target.height;
  for (;;) {
    const int y = job.nextRow.fetch_add(job.rowsPerTake, std::memory_order_relaxed);
    if (y >= h) return;
    blendRows(job, y, std::min(y + job.rowsPerTake, h));
  }
}

}  // namespace

namespace resample_detail {

void blendRowScalar(const ColumnTable& columns, const RowSource& row, std::uint8_t* out, int from,
                    int to) {
  for (int x = from; x < to; ++x) {
    const std::uint8_t* topLeft = row.row0 + columns.offset0[x];
    const std::uint8_t* bottomLeft = row.row1 + columns.offset0[x];
    const std::uint8_t* topRight = row.row0 + columns.offset1[x];
    const std::uint8_t* bottomRight = row.row1 + columns.offset1[x];
    const float wTopLeft = row.oneMinusFy * columns.oneMinusFx[x];
    const float wBottomLeft = row.fy * columns.oneMinusFx[x];
    const float wTopRight = row.oneMinusFy * columns.fx[x];
    const float wBottomRight = row.fy * columns.fx[x];
    std::uint8_t* pixel = out + std::size_t(x) * 4;
    for (int c = 0; c < 4; ++c) {
      const float v = wTopLeft * float(topLeft[c]) + wBottomLeft * float(bottomLeft[c]) +
                      wTopRight * float(topRight[c]) + wBottomRight * float(bottomRight[c]);
      pixel[c] = std::uint8_t(int(v));
    }
  }
}

}  // namespace resample_detail

std::string_view resampleInputError(const Picture& source, int targetWidth, int targetHeight) {
  if (source.width <= 0 || source.height <= 0) return "empty source picture";
  if (source.rgba.size() != std::size_t(source.width) * std::size_t(source.height) * 4)
    return "source size does not match its pixels";
  if (targetWidth <= 0 || targetHeight <= 0) return "target size not positive";
  if ((long long)targetWidth * targetHeight > kMaxResamplePixels) return "target size too large";
  return "";
}

Picture resampleAndCrop(const Picture& source, int targetWidth, int targetHeight) {
  return resampleAndCrop(source, targetWidth, targetHeight, ResampleOptions{});
}

Picture resampleAndCrop(const Picture& source, int targetWidth, int targetHeight,
                        const ResampleOptions& options) {
  if (!resampleInputError(source, targetWidth, targetHeight).empty()) return {};

  const Geometry geometry = geometryOf(source.width, source.height, targetWidth, targetHeight);
  const Columns columns(geometry, source.width, targetWidth);
  Picture target;
  target.width = targetWidth;
  target.height = targetHeight;
  target.rgba.resize(std::size_t(targetWidth) * std::size_t(targetHeight) * 4);
  const int n = threadCount(options, targetWidth, targetHeight);
  Job job{source, geometry, columns.table(), kernelFor(options.kernel), target,
          std::max(1, targetHeight / (n * kTakesPerThread))};

  // This thread works too; if no thread can be started it does it all.
  std::vector<std::thread> workers;
  workers.reserve(std::size_t(n - 1));
  try {
    for (int i = 1; i < n; ++i) workers.emplace_back(work, std::ref(job));
  } catch (const std::system_error&) {
    // Go on with the threads that did start.
  }
  work(job);
  for (std::thread& worker : workers) worker.join();
  return target;
}

bool resampleKernelAvailable(ResampleKernel kernel) { return cpuRuns(kernel); }

}  // namespace facets
