#pragma once
// Reading WAV files as recorded clips: the scripted microphone input of
// automation and tests. PCM of 8, 16, 24 or 32 bits and 32-bit float.
#include <QString>
#include <optional>
#include <vector>

#include "platform/services.h"

namespace facets {

// The clip of a WAV file, or nothing, with `why`, when the file is missing,
// too large or not a WAV of a kind read here.
std::optional<Recording> readWavFile(const QString& path, QString* why = nullptr);
std::optional<Recording> readWav(const QByteArray& bytes, QString* why = nullptr);

// The clip as one channel (the channels' mean) at `sampleRate`, linearly
// interpolated.
std::vector<float> oneChannelAt(const Recording& clip, int sampleRate);

}  // namespace facets
