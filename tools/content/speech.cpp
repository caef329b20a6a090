/*
 * Turns text into sound samples by running festival's text2wave as a separate process. The text
 * goes out and the speech comes back through files in a temporary folder; the WAV is then parsed,
 * its sample rate checked and its silent ends trimmed. The parser also works alone, for words
 * already on disk. Every failure is thrown as std::runtime_error, so callers never get a partial
 * clip.
 */
#include "speech.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace facets::content::speech {
namespace {

// Each byte passes through uint8_t because a plain char may be signed and would spread its sign
// over the higher bits. The bytes 22 56 00 00 (hex) give 0x5622 = 22050.
std::uint32_t le32(const char* p) {
  return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8 |
         std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
}

}  // namespace

SoundClip readWav(const QByteArray& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.constData(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.constData() + 8, "WAVE", 4) != 0)
    throw std::runtime_error("festival wrote no WAV file");
  SoundClip clip;
  int bits = 0;
  // Walks the chunks after the 12-byte header, passing over unknown kinds. Fewer than 8 bytes left
  // cannot hold a chunk header and end the walk.
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const char* chunk = bytes.constData() + at;
    const qsizetype size = qsizetype(le32(chunk + 4));
    const char* body = chunk + 8;
    if (at + 8 + size > bytes.size()) throw std::runtime_error("festival's WAV file is cut short");
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      clip.channels = std::uint8_t(body[2]) | std::uint8_t(body[3]) << 8;
      clip.sampleRate = int(le32(body + 4));
      bits = std::uint8_t(body[14]) | std::uint8_t(body[15]) << 8;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // bits stays 0 until a format chunk is read, so data that comes before its format is refused
      // here too.
      if (bits != 16 || clip.channels != 1) throw std::runtime_error("festival's WAV is not 16-bit mono");
      clip.samples.reserve(std::size_t(size / 2));
      for (qsizetype k = 0; k + 1 < size; k += 2) {
        const auto v = std::int16_t(std::uint16_t(std::uint8_t(body[k])) | std::uint16_t(std::uint8_t(body[k + 1])) << 8);
        // Dividing by 32768 maps the lowest value to exactly -1 and the highest, 32767, to just
        // under 1.
        clip.samples.push_back(float(v) / 32768.f);
      }
    }
    // RIFF pads chunks to an even length without counting the pad byte: a size of 5 advances 8 + 5
    // + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  if (clip.samples.empty()) throw std::runtime_error("festival spoke nothing");
  return clip;
}

namespace {

// Drops what lies before the first and after the last sample louder than
// `threshold`, keeping a little air around the words.
void trim(SoundClip& clip, float threshold = 0.01f) {
  auto& s = clip.samples;
  std::size_t first = 0, last = s.size();
  while (first < last && std::fabs(s[first]) < threshold) ++first;
  while (last > first && std::fabs(s[last - 1]) < threshold) --last;
  // A twentieth of a second, 1102 samples at 22050 Hz. The comparison below keeps the unsigned
  // subtraction from wrapping when speech starts sooner than that. In a clip that is quiet
  // throughout, first stops at the end and the last 50 ms remain.
  const std::size_t air = std::size_t(clip.sampleRate / 20);
  first = first > air ? first - air : 0;
  last = std::min(s.size(), last + air);
  s = std::vector<float>(s.begin() + std::ptrdiff_t(first), s.begin() + std::ptrdiff_t(last));
}

}  // namespace

SoundClip say(const std::string& text, int sampleRate) {
  // The folder and both files vanish when this object is destroyed, so the WAV is read into memory
  // before returning.
  QTemporaryDir dir;
  if (!dir.isValid()) throw std::runtime_error("no temporary folder for the speech");
  const QString in = dir.filePath(QStringLiteral("say.txt"));
  const QString out = dir.filePath(QStringLiteral("say.wav"));
  QFile file(in);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
    throw std::runtime_error("cannot write the text to speak");
  // Closing flushes the buffered text; festival could otherwise read an incomplete file.
  file.close();
  QProcess festival;
  festival.start(QStringLiteral("text2wave"),
                 {QStringLiteral("-eval"), QStringLiteral("(voice_cmu_us_slt_arctic_hts)"), QStringLiteral("-F"),
                  QString::number(sampleRate), QStringLiteral("-o"), out, in});
  // The wait, two minutes at most, also fails when the program could not be started.
  if (!festival.waitForFinished(120000) || festival.exitStatus() != QProcess::NormalExit || festival.exitCode() != 0)
    throw std::runtime_error("text2wave failed (are festival and festvox-us-slt-hts installed?): " +
                             festival.readAllStandardError().toStdString());
  QFile wav(out);
  if (!wav.open(QIODevice::ReadOnly)) throw std::runtime_error("text2wave wrote no file");
  SoundClip clip = readWav(wav.readAll());
  if (clip.sampleRate != sampleRate) throw std::runtime_error("text2wave gave another sample rate");
  trim(clip);
  return clip;
}

void sayToFile(const std::string& text, const QString& wavPath, int sampleRate) {
  const std::vector<std::uint8_t> bytes = wavFileBytes(say(text, sampleRate));
  // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file as it
  // was.
  QSaveFile file(wavPath);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()) ||
      !file.commit())
    throw std::runtime_error(wavPath.toStdString() + ": cannot be written");
}

}  // namespace facets::content::speech
