// AVX2 row kernel, four target pixels at a time. Same operations, in the same
// order, as blendRowScalar. Built with -mavx2 and called only when the
// processor reports AVX2.
#include "core/pure/resample_kernels.h"

#if defined(FACETS_RESAMPLE_X86)
#include <immintrin.h>

namespace facets::resample_detail {
namespace {

// Source pixels c0 and c0 + 1 of one row as eight floats, four channels each.
inline __m256 loadPair(const std::uint8_t* pixel) {
  return _mm256_cvtepi32_ps(
      _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel))));
}

// One target pixel's four weighted terms: {top left, top right} and
// {bottom left, bottom right}.
struct Terms {
  __m256 top, bottom;
};

inline Terms termsOf(const RowSource& row, __m256 fy, __m256 oneMinusFy, std::int32_t offset,
                     const float* weights8) {
  const __m256 horizontal = _mm256_loadu_ps(weights8);
  return {_mm256_mul_ps(_mm256_mul_ps(oneMinusFy, horizontal), loadPair(row.row0 + offset)),
          _mm256_mul_ps(_mm256_mul_ps(fy, horizontal), loadPair(row.row1 + offset))};
}

// Target pixels x and x + 1 as {x, x + 1}, each summed top left, bottom left,
// top right, bottom right; truncated toward zero, the low 8 bits kept.
inline __m256i blendTwo(const ColumnTable& columns, const RowSource& row, __m256 fy,
                        __m256 oneMinusFy, int x) {
  const Terms a = termsOf(row, fy, oneMinusFy, columns.offset0[x], columns.weights8 + 8 * x);
  const Terms b =
      termsOf(row, fy, oneMinusFy, columns.offset0[x + 1], columns.weights8 + 8 * (x + 1));
  __m256 v = _mm256_add_ps(_mm256_permute2f128_ps(a.top, b.top, 0x20),
                           _mm256_permute2f128_ps(a.bottom, b.bottom, 0x20));
  v = _mm256_add_ps(v, _mm256_permute2f128_ps(a.top, b.top, 0x31));
  v = _mm256_add_ps(v, _mm256_permute2f128_ps(a.bottom, b.bottom, 0x31));
  return _mm256_and_si256(_mm256_cvttps_epi32(v), _mm256_set1_epi32(0xFF));
}

}  // namespace

void blendRowAvx2(ColumnTable columns, RowSource row, std::uint8_t* out, int width) {
  const __m256 fy = _mm256_set1_ps(row.fy);
  const __m256 oneMinusFy = _mm256_set1_ps(row.oneMinusFy);
  // Picks pixels x, x + 1, x + 2, x + 3 out of the packed lanes.
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  int x = 0;
  for (; x + 4 <= columns.pairEnd; x += 4) {
    prefetchNextRows(row, columns.offset0[x]);
    // Lanes: {x, x + 2} low, {x + 1, x + 3} high.
    const __m256i words = _mm256_packus_epi32(blendTwo(columns, row, fy, oneMinusFy, x),
                                              blendTwo(columns, row, fy, oneMinusFy, x + 2));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(words, words), order);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm256_castsi256_si128(bytes));
  }
  blendRowScalar(columns, row, out, x, width);
}

}  // namespace facets::resample_detail

#endif
