// SSE2 row kernel: one target pixel per vector, its four channels side by
// side. Same operations, in the same order, as blendRowScalar.
#include "core/pure/resample_kernels.h"

#if defined(FACETS_RESAMPLE_X86)
#include <emmintrin.h>

#include <cstring>

namespace facets::resample_detail {
namespace {

// Source pixels c0 and c0 + 1 of a row as two vectors of four channels.
struct PixelPair {
  __m128 left, right;
};

inline PixelPair loadPair(const std::uint8_t* pixel) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel));
  const __m128i words = _mm_unpacklo_epi8(bytes, zero);
  return {_mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero)),
          _mm_cvtepi32_ps(_mm_unpackhi_epi16(words, zero))};
}

// Target pixel x, truncated toward zero; the low 8 bits of each channel.
inline __m128i blendPixel(const ColumnTable& columns, const RowSource& row, __m128 fy,
                          __m128 oneMinusFy, int x) {
  const PixelPair top = loadPair(row.row0 + columns.offset0[x]);
  const PixelPair bottom = loadPair(row.row1 + columns.offset0[x]);
  const __m128 oneMinusFx = _mm_loadu_ps(columns.weights8 + 8 * x);
  const __m128 fx = _mm_loadu_ps(columns.weights8 + 8 * x + 4);
  __m128 v = _mm_mul_ps(_mm_mul_ps(oneMinusFy, oneMinusFx), top.left);
  v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(fy, oneMinusFx), bottom.left));
  v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(oneMinusFy, fx), top.right));
  v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(fy, fx), bottom.right));
  return _mm_and_si128(_mm_cvttps_epi32(v), _mm_set1_epi32(0xFF));
}

}  // namespace

void blendRowSse2(ColumnTable columns, RowSource row, std::uint8_t* out, int width) {
  const __m128 fy = _mm_set1_ps(row.fy);
  const __m128 oneMinusFy = _mm_set1_ps(row.oneMinusFy);
  int x = 0;
  for (; x + 4 <= columns.pairEnd; x += 4) {
    prefetchNextRows(row, columns.offset0[x]);
    const __m128i first = _mm_packs_epi32(blendPixel(columns, row, fy, oneMinusFy, x),
                                          blendPixel(columns, row, fy, oneMinusFy, x + 1));
    const __m128i second = _mm_packs_epi32(blendPixel(columns, row, fy, oneMinusFy, x + 2),
                                           blendPixel(columns, row, fy, oneMinusFy, x + 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packus_epi16(first, second));
  }
  for (; x < columns.pairEnd; ++x) {
    const __m128i words =
        _mm_packs_epi32(blendPixel(columns, row, fy, oneMinusFy, x), _mm_setzero_si128());
    const int pixel = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(out + 4 * x, &pixel, 4);
  }
  blendRowScalar(columns, row, out, x, width);
}

}  // namespace facets::resample_detail

#endif
