// Spoken English from Debian's festival with the HTS voice
// "cmu_us_slt_arctic_hts" (packages festival, festvox-us-slt-hts).
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "core/pure/wav.h"

namespace facets::content::speech {

inline constexpr int kSampleRate = 22050;

// `text` spoken in the voice: one channel at `sampleRate`, the silence
// before and after the words trimmed. Throws std::runtime_error when
// festival or the voice is missing or fails.
SoundClip say(const std::string& text, int sampleRate = kSampleRate);

// The samples of a 16-bit PCM one-channel WAV file (festival's output, the
// shipped words). Throws std::runtime_error on any other file.
SoundClip readWav(const QByteArray& bytes);

// The same, written as a 16-bit WAV file.
void sayToFile(const std::string& text, const QString& wavPath, int sampleRate = kSampleRate);

}  // namespace facets::content::speech
