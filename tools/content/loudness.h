// The loudness of a spoken clip and the leveller that brings every word to
// the same loudness with its peaks just under full scale.
#pragma once

#include "core/pure/wav.h"

namespace facets::content::loudness {

// Integrated loudness in LUFS: K-weighted, in 400 ms blocks overlapping by
// 75 %, gated at -70 LUFS and 10 LU below the ungated mean (a clip shorter
// than a block is one block). -inf for silence.
double integrated(const SoundClip& clip);

// The largest sample's magnitude, in dBFS.
double peakDb(const SoundClip& clip);

inline constexpr double kTargetLufs = -14;
inline constexpr double kCeiling = 0.944;  // -0.5 dBFS

// Brings one channel's clip to `target` LUFS: a gain, then a limiter that
// keeps the peaks at or under `ceiling` (5 ms ahead, 60 ms release), the
// gain trimmed again for what the limiter took.
void level(SoundClip& clip, double target = kTargetLufs, double ceiling = kCeiling);

}  // namespace facets::content::loudness
