/*
 * Checks byte for byte how a picture is cut around its centre to the target's proportions and then
 * scaled. The broad test gives seeded random pictures to both resampleAndCrop and a separate
 * oracle, and firstDifference turns a mismatch into a readable pixel position. The narrower tests
 * need no oracle, because their sizes let target pixels be named directly from the source. The
 * last test pairs refused input with an empty picture and a stated reason.
 */
#include "core/pure/resample.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "support/resample_oracle.h"

namespace facets {
namespace {

// The seed alone decides the bytes, so a failure can be repeated: std::mt19937 gives the same
// sequence on every platform. Each byte keeps the low 8 bits of one draw.
Picture randomPicture(int width, int height, unsigned seed) {
  Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  std::mt19937 random(seed);
  for (std::uint8_t& value : picture.rgba) value = std::uint8_t(random());
  return picture;
}

// Rows follow one another without padding, 4 bytes to a pixel: in a 600-wide picture (0, 3) starts
// at byte 3 * 600 * 4 = 7200. Nothing checks bounds, so x and y must lie inside the picture.
const std::uint8_t* pixelAt(const Picture& picture, int x, int y) {
  return picture.rgba.data() + (std::size_t(y) * picture.width + x) * 4;
}

std::string pixelText(const Picture& picture, int x, int y) {
  const std::uint8_t* p = pixelAt(picture, x, y);
  return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," +
         std::to_string(p[3]);
}

// "" when equal, else where the first byte differs.
std::string firstDifference(const Picture& actual, const Picture& expected) {
  // Sizes are compared first because the loop below turns a byte index into coordinates with
  // expected.width, which fits both pictures only when they agree.
  if (actual.width != expected.width || actual.height != expected.height)
    return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height);
  if (actual.rgba == expected.rgba) return "";
  for (std::size_t i = 0; i < expected.rgba.size(); ++i) {
    if (actual.rgba[i] != expected.rgba[i]) {
      const int pixel = int(i / 4);
      const int x = pixel % expected.width, y = pixel / expected.width;
      return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
             pixelText(actual, x, y) + ", expected " + pixelText(expected, x, y);
    }
  }
  return "";
}

const char* kernelName(ResampleKernel kernel) {
  switch (kernel) {
    case ResampleKernel::best: return "best";
    case ResampleKernel::scalar: return "scalar";
    case ResampleKernel::sse2: return "sse2";
    case ResampleKernel::avx2: return "avx2";
  }
  return "?";
}

TEST(Resample, EveryKernelAndThreadCountMatchesTheStepByStepReading) {
  struct Case {
    int W, H, w, h;
  };
  const Case cases[] = {
      {1200, 800, 600, 600},   // wider: columns cut
      {600, 900, 600, 600},    // taller: rows cut
      {600, 600, 600, 600},    // equal size
      {300, 200, 600, 600},    // upscaled
      {1, 1, 1, 1},   {1, 1, 5, 11}, {7, 3, 5, 11}, {3, 7, 4, 4}, {2, 9, 9, 2},
      {1501, 2001, 1000, 333},  // odd bands of rows across threads
      {1148, 1148, 600, 600},  {4032, 3024, 1148, 1148},
  };
  const ResampleKernel kernels[] = {ResampleKernel::best, ResampleKernel::scalar,
                                    ResampleKernel::sse2, ResampleKernel::avx2};
  unsigned seed = 1;
  for (const Case& c : cases) {
    const Picture source = randomPicture(c.W, c.H, seed++);
    const Picture untouched = source;
    const Picture expected = oracle::resampleAndCrop(source, c.w, c.h);
    ASSERT_EQ(expected.rgba.size(), std::size_t(c.w) * c.h * 4);
    for (ResampleKernel kernel : kernels) {
      for (int threads : {1, 3, 0}) {
        // A kernel that is not available here is still run and must give the same bytes; the trace
        // marks it so that a failure is not blamed on the wrong kernel.
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " -> " +
                     std::to_string(c.w) + "x" + std::to_string(c.h) + ", kernel " +
                     kernelName(kernel) + (resampleKernelAvailable(kernel) ? "" : " (fallback)") +
                     ", threads " + std::to_string(threads));
        const Picture actual = resampleAndCrop(source, c.w, c.h, {threads, kernel, 4});
        EXPECT_EQ(firstDifference(actual, expected), "");
      }
    }
    EXPECT_EQ(source.rgba, untouched.rgba);
  }
}

// The wide source is cut to its centre 800x800 square (x0 = 200) and scaled
// by f = 0.75: every third target column and row lands exactly on a source
// pixel, which comes out unblended.
TEST(Resample, WideSourceKeepsItsCentreScaledByThreeQuarters) {
  const Picture source = randomPicture(1200, 800, 7);
  const Picture target = resampleAndCrop(source, 600, 600);
  ASSERT_EQ(target.width, 600);
  ASSERT_EQ(target.height, 600);
  for (const auto& [x, y] : {std::pair{0, 0}, {3, 0}, {0, 3}, {300, 150}, {597, 597}, {597, 0}}) {
    SCOPED_TRACE("target (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    // Multiplying before dividing keeps the integers exact: x = 597 gives 597 * 4 / 3 = 796, hence
    // source column 996. This holds because the chosen coordinates are all multiples of 3.
    EXPECT_EQ(pixelText(target, x, y), pixelText(source, 200 + x * 4 / 3, y * 4 / 3));
  }
}

TEST(Resample, TallSourceAtTargetWidthKeepsItsMiddleRowsUnchanged) {
  const Picture source = randomPicture(600, 900, 8);
  const Picture target = resampleAndCrop(source, 600, 600);
  const std::size_t rowBytes = 600 * 4;
  const auto rows = [&](int r) { return source.rgba.begin() + std::ptrdiff_t(r * rowBytes); };
  // (900 - 600) / 2 = 150 rows go from the top and from the bottom, leaving rows 150 to 749; the
  // end iterator is exclusive. Two iterators in braces pick the vector's range constructor.
  const Picture middle{600, 600, {rows(150), rows(750)}};
  EXPECT_EQ(firstDifference(target, middle), "");
}

TEST(Resample, SourceOfTheTargetSizeComesOutEqual) {
  for (const auto& [w, h] : {std::pair{600, 600}, {7, 3}, {1, 1}, {1148, 1148}}) {
    const Picture source = randomPicture(w, h, 9);
    EXPECT_EQ(firstDifference(resampleAndCrop(source, w, h), source), "") << w << "x" << h;
  }
}

// 2x2 to 4x4: f = 2; target column and row 3 fall at 1.5, past the last
// source pixel, which is repeated rather than read beyond.
TEST(Resample, UpscalingRepeatsTheLastRowAndColumn) {
  const Picture source{2, 2,
                       {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160}};
  const Picture target = resampleAndCrop(source, 4, 4);
  ASSERT_EQ(target.rgba.size(), 4u * 4 * 4);
  EXPECT_EQ(pixelText(target, 0, 0), pixelText(source, 0, 0));
  EXPECT_EQ(pixelText(target, 2, 2), pixelText(source, 1, 1));
  EXPECT_EQ(pixelText(target, 3, 3), pixelText(source, 1, 1));
  // Here only the column runs past the end while row 0 is exact, so the repeating has to work on
  // each axis separately.
  EXPECT_EQ(pixelText(target, 3, 0), pixelText(source, 1, 0));
  EXPECT_EQ(pixelText(target, 0, 3), pixelText(source, 0, 1));
  EXPECT_EQ(pixelText(target, 1, 0), "30,40,50,60");  // halfway between the top two
}

TEST(Resample, BadInputGivesAnEmptyPictureAndSaysWhy) {
  const Picture valid = randomPicture(4, 3, 10);
  Picture shortBuffer = valid;
  shortBuffer.rgba.pop_back();
  Picture noHeight = valid;
  noHeight.height = 0;
  struct Case {
    const char* name;
    Picture source;
    int w, h;
  };
  // The height-less picture still carries all 48 bytes of its 4x3 pixels, and the short one has
  // 47. The last target has 2^15 * 2^14 pixels, which at 4 bytes each make 2^31 bytes, one more
  // than a signed 32-bit int holds.
  const Case cases[] = {
      {"empty source", Picture{}, 10, 10},
      {"no height", noHeight, 10, 10},
      {"buffer one byte short", shortBuffer, 10, 10},
      {"zero width", valid, 0, 10},
      {"negative height", valid, 10, -1},
      {"too large", valid, 1 << 15, 1 << 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(resampleInputError(c.source, c.w, c.h), "");
    const Picture result = resampleAndCrop(c.source, c.w, c.h);
    EXPECT_EQ(result.width, 0);
    EXPECT_EQ(result.height, 0);
    EXPECT_TRUE(result.rgba.empty());
  }
  // The unaltered picture is accepted, so the refusals above come from what each case changed.
  EXPECT_EQ(resampleInputError(valid, 10, 10), "");
}

}  // namespace
}  // namespace facets
