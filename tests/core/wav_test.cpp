/*
 * Checks the bytes of a 16-bit PCM WAV file made from float samples: a 44-byte header followed by
 * the interleaved data. The small readers take fields back out of the buffer at fixed offsets, so
 * header and samples are tested as stored and not through the writer's own code. Clips whose
 * values do not fit the header fields must give a reason and no bytes, and file names are checked
 * for their suffix.
 */
#include "core/pure/wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace facets {
namespace {

// Each byte is widened before its shift, because a std::uint8_t is promoted to int and a byte of
// 0x80 or more shifted by 24 would reach the sign bit. The caller must leave 4 bytes from `at` on.
std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t u16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint16_t(b[at] | b[at + 1] << 8);
}
std::string textAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::string(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + 4));
}

TEST(Wav, HeaderDescribesTheWholeClip) {
  struct Case {
    const char* name;
    int channels, sampleRate, frames;
  };
  const Case cases[] = {
      {"10 s mono recording", 1, kRecordingSampleRate, kRecordingSeconds * kRecordingSampleRate},
      {"stereo, other rate", 2, 22050, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SoundClip clip{c.channels, c.sampleRate,
                         std::vector<float>(std::size_t(c.frames) * c.channels, 0.25f)};
    const std::vector<std::uint8_t> b = wavFileBytes(clip);
    const std::uint32_t dataBytes = std::uint32_t(c.frames) * c.channels * 2;
    ASSERT_EQ(b.size(), 44 + dataBytes);
    EXPECT_EQ(textAt(b, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes in all. The stereo case has 3 *
    // 2 * 2 = 12 data bytes, so the file is 56 long and this field reads 48.
    EXPECT_EQ(u32At(b, 4), b.size() - 8);
    EXPECT_EQ(textAt(b, 8), "WAVE");
    EXPECT_EQ(textAt(b, 12), "fmt ");
    EXPECT_EQ(u32At(b, 16), 16u);
    EXPECT_EQ(u16At(b, 20), 1u);
    EXPECT_EQ(u16At(b, 22), c.channels);
    EXPECT_EQ(u32At(b, 24), std::uint32_t(c.sampleRate));
    EXPECT_EQ(u32At(b, 28), std::uint32_t(c.sampleRate) * c.channels * 2);
    EXPECT_EQ(u16At(b, 32), c.channels * 2);
    EXPECT_EQ(u16At(b, 34), 16u);
    EXPECT_EQ(textAt(b, 36), "data");
    EXPECT_EQ(u32At(b, 40), dataBytes);
  }
  // The recording's file: 44 + 441000 * 2 bytes.
  EXPECT_EQ(wavFileBytes({1, 44100, std::vector<float>(441000)}).size(), 882044u);
}

TEST(Wav, SamplesAreScaledTruncatedAndStoredLittleEndianInOrder) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float s;
    std::int16_t stored;
  };
  // Samples are limited to -1..1 and multiplied by 32767, so even -2.0 gives -32767 and not
  // -32768. 0.0001 gives 3.2767, stored as 3. NaN needs a case of its own, as converting it to an
  // integer is undefined.
  const Case cases[] = {
      {0.0f, 0},         {-0.0f, 0},          {1.0f, 32767},     {-1.0f, -32767},
      {0.5f, 16383},     {-0.5f, -16383},     // 16383.5 truncated toward zero
      {0.00003f, 0},     {-0.00003f, 0},      {0.0001f, 3},      {-0.0001f, -3},
      {1.5f, 32767},     {-2.0f, -32767},     {inf, 32767},      {-inf, -32767},
      {nan, 0},
  };
  std::vector<float> samples;
  for (const Case& c : cases) {
    EXPECT_EQ(wavSample(c.s), c.stored) << c.s;
    samples.push_back(c.s);
  }
  const std::vector<std::uint8_t> b = wavFileBytes({1, 8000, samples});
  ASSERT_EQ(b.size(), 44 + 2 * samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    EXPECT_EQ(std::int16_t(u16At(b, 44 + 2 * i)), cases[i].stored) << "sample " << i;
  // Two's complement, low byte first: -32767 is 0x8001.
  EXPECT_EQ(b[44 + 2 * 3], 0x01);
  EXPECT_EQ(b[44 + 2 * 3 + 1], 0x80);
}

TEST(Wav, ClipsTheHeaderCannotDescribeGiveNoBytes) {
  struct Case {
    const char* name;
    SoundClip clip;
  };
  // 40000 channels fit a 16-bit field, but their block of 40000 * 2 = 80000 bytes does not. The
  // byte rate 2^30 * 2 * 2 is 2^32, one past the largest 32-bit value. Three samples cannot fill
  // whole frames of two channels.
  const Case cases[] = {
      {"no channels", {0, 44100, {}}},
      {"block size beyond 16 bits", {40000, 44100, {}}},
      {"negative rate", {1, -1, {0.0f}}},
      {"byte rate beyond 32 bits", {2, 1 << 30, {0.0f, 0.0f}}},
      {"half a frame", {2, 44100, {0.1f, 0.2f, 0.3f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(wavInputError(c.clip), "");
    EXPECT_TRUE(wavFileBytes(c.clip).empty());
  }
  // An empty clip is still a valid file: the header alone.
  EXPECT_EQ(wavInputError({1, 44100, {}}), "");
  EXPECT_EQ(wavFileBytes({1, 44100, {}}).size(), 44u);
}

TEST(Wav, FileNameGetsTheSuffixUnlessItHasItInAnyCase) {
  // The suffix includes its dot and must end the name, so "wav" and "take.wave" both gain one. A
  // suffix already there keeps its letter case.
  const std::pair<const char*, const char*> cases[] = {
      {"userAudio_202461512345", "userAudio_202461512345.wav"},
      {"take.wav", "take.wav"},
      {"take.WaV", "take.WaV"},
      {"take.wave", "take.wave.wav"},
      {"wav", "wav.wav"},
      {"", ".wav"},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(wavFileName(name), file) << name;
}

}  // namespace
}  // namespace facets
