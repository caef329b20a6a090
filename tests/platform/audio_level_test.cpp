// The loudness of a chunk of an input device's bytes, whatever its format.
#include <gtest/gtest.h>

#include <QAudioFormat>
#include <QtEndian>
#include <cmath>
#include <functional>

#include "platform/audio_level.h"

namespace facets {
namespace {

QAudioFormat formatOf(QAudioFormat::SampleFormat sample, int channels) {
  QAudioFormat f;
  f.setSampleRate(8000);
  f.setChannelCount(channels);
  f.setSampleFormat(sample);
  return f;
}

// `frames` frames of the signal s(k) (-1 ... 1) in every channel.
QByteArray bytesOf(const QAudioFormat& f, int frames, const std::function<double(int)>& s) {
  QByteArray out;
  for (int k = 0; k < frames; ++k)
    for (int c = 0; c < f.channelCount(); ++c) {
      const double v = s(k);
      switch (f.sampleFormat()) {
        case QAudioFormat::Int16: {
          const qint16 x = qToLittleEndian(qint16(std::lround(v * 32767)));
          out.append(reinterpret_cast<const char*>(&x), 2);
          break;
        }
        case QAudioFormat::UInt8: out.append(char(quint8(std::lround(128 + v * 127)))); break;
        default: {
          const float x = float(v);
          out.append(reinterpret_cast<const char*>(&x), 4);
        }
      }
    }
  return out;
}

TEST(AudioLevel, TheRmsOfEverySampleOfTheChunkInEachFormat) {
  const auto sine = [](double a) { return [a](int k) { return a * std::sin(2 * M_PI * k / 80); }; };
  const auto square = [](double a) { return [a](int k) { return k % 2 ? a : -a; }; };
  const struct {
    const char* what;
    QAudioFormat::SampleFormat format;
    int channels;
    std::function<double(int)> signal;
    double rms;
  } cases[] = {
      {"silence", QAudioFormat::Int16, 1, [](int) { return 0.0; }, 0},
      {"full-scale square", QAudioFormat::Int16, 1, square(1), 1},
      {"half-scale sine, 16-bit", QAudioFormat::Int16, 1, sine(0.5), 0.5 / std::sqrt(2)},
      {"half-scale sine, float stereo", QAudioFormat::Float, 2, sine(0.5), 0.5 / std::sqrt(2)},
      {"quiet square, 8-bit", QAudioFormat::UInt8, 1, square(0.1), 0.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QAudioFormat f = formatOf(c.format, c.channels);
    EXPECT_NEAR(rmsLevel(bytesOf(f, 800, c.signal), f), c.rms, 0.01);
  }
}

TEST(AudioLevel, OnlyWholeFramesCount) {
  const QAudioFormat stereo = formatOf(QAudioFormat::Int16, 2);
  const QByteArray loud = bytesOf(stereo, 4, [](int k) { return k % 2 ? 0.5 : -0.5; });
  EXPECT_EQ(rmsLevel(QByteArray(), stereo), 0);
  EXPECT_EQ(rmsLevel(loud.left(3), stereo), 0);  // less than one frame
  // A frame cut short at the end is left out, not read past.
  EXPECT_NEAR(rmsLevel(loud + QByteArray("\x7f\x7f", 2), stereo), 0.5, 1e-3);
  EXPECT_EQ(rmsLevel(loud, QAudioFormat()), 0);  // no format
}

}  // namespace
}  // namespace facets
