#pragma once
// How loud a chunk of an input device's bytes is.
#include <QByteArray>

class QAudioFormat;

namespace facets {

// The RMS of every sample of the whole frames in `bytes` (of `format`),
// 0 (silence) ... 1 (a full-scale square wave); 0 without a whole frame.
float rmsLevel(const QByteArray& bytes, const QAudioFormat& format);

}  // namespace facets
