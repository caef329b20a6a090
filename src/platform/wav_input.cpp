/*
 * Reads WAV recordings into interleaved float samples and turns them into one channel at a wanted
 * rate. readWavFile limits the size and passes the bytes to readWav, which walks the chunks for a
 * format and the data, checks them and converts sample by sample. Failures return nullopt, with a
 * reason if the caller gave a place for it. oneChannelAt then works on the finished recording
 * alone.
 */
#include "platform/wav_input.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace facets {
namespace {

// Checked before reading, so a larger file is not loaded into memory; readWav itself has no such
// limit.
constexpr qint64 kMaxWavBytes = 64 * 1024 * 1024;

struct Format {
  int tag = 0;  // 1 PCM, 3 float
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
};

std::optional<Recording> fail(QString* why, const char* reason) {
  if (why) *why = QString::fromLatin1(reason);
  return std::nullopt;
}

float sampleAt(const uchar* p, const Format& f) {
  switch (f.bits) {
    // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 about 0.992.
    case 8: return (int(p[0]) - 128) / 128.0f;
    case 16: return qFromLittleEndian<qint16>(p) / 32768.0f;
    case 24: {
      // The three bytes fill the top of a 32-bit value, and shifting back down by 8 carries the
      // sign: FF FF FF becomes -1.
      const qint32 v = qint32(quint32(p[0]) << 8 | quint32(p[1]) << 16 | quint32(p[2]) << 24) >> 8;
      return float(v) / 8388608.0f;
    }
    default:
      if (f.tag == 3) {
        float v;
        const quint32 bits = qFromLittleEndian<quint32>(p);
        std::memcpy(&v, &bits, sizeof v);
        // A NaN or infinity would spread through the averaging and interpolation in oneChannelAt,
        // so it becomes silence.
        return std::isfinite(v) ? v : 0.0f;
      }
      return float(double(qFromLittleEndian<qint32>(p)) / 2147483648.0);
  }
}

}  // namespace

std::optional<Recording> readWavFile(const QString& path, QString* why) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(why, "cannot open the file");
  if (file.size() > kMaxWavBytes) return fail(why, "file too large");
  return readWav(file.readAll(), why);
}

std::optional<Recording> readWav(const QByteArray& bytes, QString* why) {
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  const qsizetype size = bytes.size();
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return fail(why, "not a RIFF WAVE file");
  Format f;
  const uchar* samples = nullptr;
  qsizetype sampleBytes = 0;
  for (qsizetype at = 12; at + 8 <= size;) {
    const quint32 length = qFromLittleEndian<quint32>(data + at + 4);
    const qsizetype body = at + 8;
    // A length that runs past the end, as in a cut-off recording, is reduced to the bytes present.
    const qsizetype available = std::min<qsizetype>(qsizetype(length), size - body);
    if (std::memcmp(data + at, "fmt ", 4) == 0 && available >= 16) {
      f.tag = qFromLittleEndian<quint16>(data + body);
      f.channels = qFromLittleEndian<quint16>(data + body + 2);
      f.sampleRate = int(qFromLittleEndian<quint32>(data + body + 4));
      f.bits = qFromLittleEndian<quint16>(data + body + 14);
      // In the extensible format the real tag is the first two bytes of the subformat, 24 bytes
      // into the chunk.
      if (f.tag == 0xFFFE && available >= 26) f.tag = qFromLittleEndian<quint16>(data + body + 24);
    } else if (std::memcmp(data + at, "data", 4) == 0) {
      samples = data + body;
      sampleBytes = available;
      // The walk ends at the data, so a format chunk must come before it; otherwise the tag stays
      // 0 and the check below refuses the file.
      break;
    }
    // Chunks are padded to an even length: one of 5 bytes takes 6.
    at = body + qsizetype(length) + (length & 1);
  }
  const bool pcm = f.tag == 1 && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool real = f.tag == 3 && f.bits == 32;
  if (!pcm && !real) return fail(why, "not PCM or 32-bit float samples");
  if (f.channels <= 0 || f.sampleRate <= 0) return fail(why, "no channels or no sample rate");
  if (!samples) return fail(why, "no data chunk");
  const int frameBytes = f.channels * f.bits / 8;
  Recording clip;
  clip.channels = f.channels;
  clip.sampleRate = f.sampleRate;
  // Drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2 frames.
  const qsizetype frames = sampleBytes / frameBytes;
  clip.samples.reserve(std::size_t(frames * f.channels));
  for (qsizetype i = 0; i < frames * f.channels; ++i) clip.samples.push_back(sampleAt(samples + i * (f.bits / 8), f));
  return clip;
}

std::vector<float> oneChannelAt(const Recording& clip, int sampleRate) {
  const int channels = std::max(1, clip.channels);
  const std::size_t frames = clip.samples.size() / std::size_t(channels);
  std::vector<float> mono(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += clip.samples[i * std::size_t(channels) + std::size_t(c)];
    mono[i] = sum / float(channels);
  }
  // With no valid source rate there is nothing to convert from, so the mixed samples return as
  // they are.
  if (clip.sampleRate == sampleRate || frames == 0 || clip.sampleRate <= 0) return mono;
  // Source frames per output frame: 48000 to 16000 gives 3, so 9 frames become 3, taken at 0, 3
  // and 6.
  const double step = double(clip.sampleRate) / sampleRate;
  const auto outFrames = std::size_t(double(frames) / step);
  std::vector<float> out(outFrames);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double at = double(i) * step;
    const auto k = std::size_t(at);
    const double frac = at - double(k);
    // The last frame has no successor and repeats itself. Going from 8000 to 16000, 4 frames give
    // 8, and the eighth, at 3.5, would otherwise read past the end.
    const float next = k + 1 < frames ? mono[k + 1] : mono[k];
    out[i] = float(mono[k] * (1.0 - frac) + next * frac);
  }
  return out;
}

}  // namespace facets
