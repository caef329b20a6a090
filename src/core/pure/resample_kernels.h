#pragma once
// Inner loops of the resampler, shared by resample.cpp and the per-instruction-
// set files. Every kernel blends one target row and gives the same bytes: the
// weights and the four products are formed and summed in one fixed order, in
// 32-bit float, and these files are built without contraction into fused
// multiply-adds.
//
// The vector kernels are built with their own instruction-set flags, so the
// types here are plain pointers: those files instantiate no inline code from
// library headers that the linker could share with the rest of the program.
#include <cstdint>

namespace facets::resample_detail {

// Where each target column reads: the byte offsets of source columns c0 and
// c1 in a row, and the fraction fx with 1 - fx beside it. For the vector
// kernels, weights8 holds per column 1 - fx four times then fx four times:
// the horizontal weights of the left and right source pixel, per channel.
// Columns before pairEnd have c1 == c0 + 1, so both source pixels are one
// 8-byte load; the rest (right edge) read the last column twice.
struct ColumnTable {
  const std::int32_t* offset0;
  const std::int32_t* offset1;
  const float* fx;
  const float* oneMinusFx;
  const float* weights8;
  int pairEnd;
};

// One target row: its two source rows and the fraction fy; and the source
// rows of the next target row, which the kernels prefetch as they go.
struct RowSource {
  const std::uint8_t* row0;
  const std::uint8_t* row1;
  float fy, oneMinusFy;
  const std::uint8_t* next0;
  const std::uint8_t* next1;
};

// Asks for the source bytes the next target row reads at this byte offset.
// Internal linkage: each kernel file gets its own copy, built with its flags.
static inline void prefetchNextRows(const RowSource& row, std::int32_t offset) {
  __builtin_prefetch(row.next0 + offset);
  __builtin_prefetch(row.next1 + offset);
}

// Blends target columns [from, to) of one row into out (the target row).
void blendRowScalar(const ColumnTable& columns, const RowSource& row, std::uint8_t* out, int from,
                    int to);

#if defined(__x86_64__) || defined(__i386__)
#define FACETS_RESAMPLE_X86 1
// Whole rows of `width` target pixels. The tables come by value: stores
// through out cannot alias the kernel's copy, so it stays in registers.
void blendRowSse2(ColumnTable columns, RowSource row, std::uint8_t* out, int width);
void blendRowAvx2(ColumnTable columns, RowSource row, std::uint8_t* out, int width);
#endif

}  // namespace facets::resample_detail
