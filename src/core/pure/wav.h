#pragma once
// A recorded sound clip and its WAV file: RIFF, 16-bit PCM, little-endian,
// the 44-byte header followed by every sample of the clip. Pure byte
// handling; the callers record, name and write the files.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace facets {

// A recording from the microphone: 10 seconds at 44100 Hz.
inline constexpr int kRecordingSeconds = 10;
inline constexpr int kRecordingSampleRate = 44100;

struct SoundClip {
  int channels = 1;
  int sampleRate = kRecordingSampleRate;
  // Frame by frame, the channels of a frame side by side; nominally -1 ... 1.
  std::vector<float> samples;
};

inline constexpr std::size_t kWavHeaderBytes = 44;

// Why wavFileBytes() gives no bytes for this clip, or "" when it gives them:
// channel count or sample rate not positive or beyond what the header holds,
// samples not a whole number of frames, or a file over 4 GiB.
std::string_view wavInputError(const SoundClip& clip);

// The whole file: header, then each sample as a signed 16-bit integer.
// Empty when wavInputError() names a problem.
std::vector<std::uint8_t> wavFileBytes(const SoundClip& clip);

// One sample as stored: s * 32767 truncated toward zero, so 1 gives 32767
// and -1 gives -32767. Beyond -1 ... 1 it stays at those limits; NaN gives 0.
std::int16_t wavSample(float s);

// The file name for a recording name: ".wav" appended unless it already ends
// so, in any letter case.
std::string wavFileName(std::string_view name);

}  // namespace facets
