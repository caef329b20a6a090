/*
 * Averages the squares of the normalised samples and takes the root, so the sign of a sample does
 * not matter: 0.5 and -0.5 give 0.5.
 */
#include "platform/audio_level.h"

#include <QAudioFormat>
#include <algorithm>
#include <cmath>

namespace facets {

float rmsLevel(const QByteArray& bytes, const QAudioFormat& format) {
  const int frameBytes = format.bytesPerFrame();
  const int sampleBytes = format.bytesPerSample();
  if (frameBytes <= 0 || sampleBytes <= 0) return 0;
  // Integer division drops a partial frame at the end.
  const qsizetype frames = bytes.size() / frameBytes;
  if (frames == 0) return 0;
  const qsizetype samples = frames * format.channelCount();
  double sum = 0;
  for (qsizetype k = 0; k < samples; ++k) {
    const double v = format.normalizedSampleValue(bytes.constData() + k * sampleBytes);
    sum += v * v;
  }
  return std::min(1.0f, float(std::sqrt(sum / double(samples))));
}

}  // namespace facets
