/*
 * Checks a clip, then serialises it into one byte vector, header first and samples after.
 * wavFileBytes() asks wavInputError() first, and the narrowing casts and header arithmetic after
 * it rely on the limits tested there. Numbers go through LittleEndianWriter byte by byte, so the
 * result does not depend on the machine's byte order.
 */
#include "core/pure/wav.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace facets {
namespace {

constexpr int kBytesPerSample = 2;

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void text(std::string_view fourCharacters) {
    out_.insert(out_.end(), fourCharacters.begin(), fourCharacters.end());
  }
  void u16(std::uint16_t v) {
    out_.push_back(std::uint8_t(v));
    out_.push_back(std::uint8_t(v >> 8));
  }
  void u32(std::uint32_t v) {
    u16(std::uint16_t(v));
    u16(std::uint16_t(v >> 16));
  }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace

std::string_view wavInputError(const SoundClip& clip) {
  constexpr long long kU16 = std::numeric_limits<std::uint16_t>::max();
  constexpr long long kU32 = std::numeric_limits<std::uint32_t>::max();
  if (clip.channels <= 0 || (long long)clip.channels * kBytesPerSample > kU16)
    return "channel count out of range";
  if (clip.sampleRate <= 0 || (long long)clip.sampleRate * clip.channels * kBytesPerSample > kU32)
    return "sample rate out of range";
  // The channel count is known to be positive here, so this cannot divide by zero. An empty clip
  // passes and yields a header alone.
  if (clip.samples.size() % std::size_t(clip.channels) != 0)
    return "samples are not whole frames";
  // The 36 header bytes after the first size field count towards that field too, which leaves room
  // for 2147483629 samples.
  if (clip.samples.size() > (std::size_t(kU32) - (kWavHeaderBytes - 8)) / kBytesPerSample)
    return "clip too long for a WAV file";
  return "";
}

std::vector<std::uint8_t> wavFileBytes(const SoundClip& clip) {
  if (!wavInputError(clip).empty()) return {};
  const auto dataBytes = std::uint32_t(clip.samples.size() * kBytesPerSample);
  const auto channels = std::uint16_t(clip.channels);
  const auto sampleRate = std::uint32_t(clip.sampleRate);

  std::vector<std::uint8_t> bytes;
  bytes.reserve(kWavHeaderBytes + dataBytes);
  LittleEndianWriter out(bytes);
  out.text("RIFF");
  // Counts what follows these first 8 bytes: 441000 mono samples are 882000 data bytes, so the
  // field holds 882036.
  out.u32(std::uint32_t(kWavHeaderBytes - 8) + dataBytes);
  out.text("WAVE");
  out.text("fmt ");
  out.u32(16);  // format chunk size
  out.u16(1);   // PCM
  out.u16(channels);
  out.u32(sampleRate);
  out.u32(sampleRate * channels * kBytesPerSample);  // bytes per second
  out.u16(std::uint16_t(channels * kBytesPerSample));  // bytes per frame
  out.u16(16);                                          // bits per sample
  out.text("data");
  out.u32(dataBytes);
  for (float s : clip.samples) out.u16(std::uint16_t(wavSample(s)));
  return bytes;
}

std::int16_t wavSample(float s) {
  // NaN would slip through both comparisons below, and converting it to an integer is undefined.
  if (std::isnan(s)) return 0;
  if (s > 1.0f) s = 1.0f;
  if (s < -1.0f) s = -1.0f;
  // In float, as the samples are; the conversion truncates toward zero.
  return std::int16_t(s * 32767.0f);
}

std::string wavFileName(std::string_view name) {
  constexpr std::string_view kSuffix = ".wav";
  // min() keeps substr() within a name shorter than the suffix. "Take.WAV" is compared as ".wav"
  // and keeps its own spelling.
  std::string end(name.substr(name.size() - std::min(name.size(), kSuffix.size())));
  for (char& c : end)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  std::string file(name);
  if (end != kSuffix) file += kSuffix;
  return file;
}

}  // namespace facets
