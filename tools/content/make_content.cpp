// facets-make-content: draws the shipped vocabulary pictures, speaks its
// words and writes the content database from the vocabulary file.
//   facets-make-content VOCABULARY CONTENT_DIR
// writes CONTENT_DIR/fotos/*.png, CONTENT_DIR/icones/*.png,
// CONTENT_DIR/audio/*.wav (festival's voice, speech.h, each word levelled to
// one loudness, loudness.h), CONTENT_DIR/MyData.json, the AR scenes' textures
// CONTENT_DIR/ar/*.png and the app's short sounds CONTENT_DIR/sounds/*.wav.
//   facets-make-content --sounds CONTENT_DIR
// writes the short sounds and levels the words already in CONTENT_DIR/audio.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "ar_textures.h"
#include "cue_sounds.h"
#include "core/pure/wav.h"
#include "emoji_font.h"
#include "loudness.h"
#include "pictures.h"
#include "speech.h"
#include "vocabulary.h"

namespace facets::content {
namespace {

using nlohmann::ordered_json;

void writeFile(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
      !file.commit())
    throw std::runtime_error(path.toStdString() + ": cannot be written");
}

void writePng(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  writer.setCompression(100);  // 0 to 100 here, the strongest zlib level
  if (!writer.write(image)) throw std::runtime_error(path.toStdString() + ": " + writer.errorString().toStdString());
}

// The content database: cards in menu order, each item naming its picture
// and sound by base name.
ordered_json database(const std::vector<Card>& cards) {
  ordered_json out = ordered_json::array();
  for (const Card& card : cards) {
    ordered_json items = ordered_json::array();
    for (const Item& item : card.items)
      items.push_back({{"imagem", item.name}, {"texto", item.word}, {"audio", item.name}});
    out.push_back({{"title", card.title}, {"foto", card.name}, {"card", std::move(items)}});
  }
  return out;
}

// `text` in the voice, with a breath of silence before and after it, as a
// WAV file's bytes.
std::string spoken(const std::string& text) {
  SoundClip clip = speech::say(text);
  const auto silence = [&](double seconds) { return std::size_t(seconds * clip.sampleRate) * std::size_t(clip.channels); };
  clip.samples.insert(clip.samples.begin(), silence(0.03), 0.0f);
  clip.samples.insert(clip.samples.end(), silence(0.05), 0.0f);
  loudness::level(clip);
  const std::vector<std::uint8_t> bytes = wavFileBytes(clip);
  return std::string(bytes.begin(), bytes.end());
}

// Every item's word spoken into CONTENT_DIR/audio/<name>.wav, several at a
// time (each is a festival process of its own).
void speakAll(const std::vector<Card>& cards, const QDir& dir) {
  std::vector<const Item*> items;
  for (const Card& card : cards)
    for (const Item& item : card.items) items.push_back(&item);
  std::atomic<std::size_t> next{0};
  std::mutex failing;
  std::string failure;
  const auto speak = [&] {
    for (std::size_t k; (k = next++) < items.size();) {
      const Item& item = *items[k];
      try {
        writeFile(dir.filePath(QString::fromStdString("audio/" + item.name + ".wav")), spoken(item.say));
      } catch (const std::exception& e) {
        std::lock_guard lock(failing);
        if (failure.empty()) failure = item.word + ": " + e.what();
      }
    }
  };
  std::vector<std::thread> voices;
  for (unsigned n = 0; n < std::max(1u, std::min(8u, std::thread::hardware_concurrency())); ++n) voices.emplace_back(speak);
  for (std::thread& t : voices) t.join();
  if (!failure.empty()) throw std::runtime_error(failure);
}

std::string wavBytes(const SoundClip& clip) {
  const std::vector<std::uint8_t> bytes = wavFileBytes(clip);
  return std::string(bytes.begin(), bytes.end());
}

void writeSounds(const QDir& dir) {
  if (!dir.mkpath(QStringLiteral("sounds"))) throw std::runtime_error("cannot make sounds");
  for (CueSound& cue : cueSounds()) {
    loudness::level(cue.clip);
    writeFile(dir.filePath(QString::fromStdString("sounds/" + cue.name + ".wav")), wavBytes(cue.clip));
  }
}

SoundClip readClip(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(path.toStdString() + ": cannot be read");
  return speech::readWav(file.readAll());
}

// The loudest and the quietest word and the highest and lowest peak.
void reportLevels(const QDir& dir) {
  double low = 1e9, high = -1e9, lowPeak = 1e9, highPeak = -1e9;
  for (const QString& name : QDir(dir.filePath(QStringLiteral("audio"))).entryList({QStringLiteral("*.wav")}, QDir::Files)) {
    const SoundClip clip = readClip(dir.filePath(QStringLiteral("audio/") + name));
    const double l = loudness::integrated(clip), p = loudness::peakDb(clip);
    low = std::min(low, l), high = std::max(high, l);
    lowPeak = std::min(lowPeak, p), highPeak = std::max(highPeak, p);
  }
  std::printf("words: loudness %.1f ... %.1f LUFS (spread %.1f dB), peaks %.1f ... %.1f dBFS\n", low, high, high - low,
              lowPeak, highPeak);
}

// Levels the words already spoken, in place.
void levelWords(const QDir& dir) {
  for (const QString& name : QDir(dir.filePath(QStringLiteral("audio"))).entryList({QStringLiteral("*.wav")}, QDir::Files)) {
    const QString path = dir.filePath(QStringLiteral("audio/") + name);
    SoundClip clip = readClip(path);
    loudness::level(clip);
    writeFile(path, wavBytes(clip));
  }
}

void make(const std::string& vocabulary, const QString& contentDir) {
  const std::vector<Card> cards = readVocabulary(vocabulary);
  const EmojiFont emoji;
  const QDir dir(contentDir);
  for (const char* sub : {"fotos", "icones", "audio", "ar"})
    if (!dir.mkpath(QString::fromLatin1(sub))) throw std::runtime_error("cannot make " + std::string(sub));

  const auto picturePath = [&](const std::string& folder, const std::string& name) {
    return dir.filePath(QString::fromStdString(folder + "/" + name + ".png"));
  };
  writePng(addButtonPicture(emoji), picturePath("fotos", kAddButtonPicture));
  for (const Card& card : cards) {
    const QColor tile(QString::fromStdString(card.tile));
    try {
      writePng(cardIcon(card, emoji), picturePath("icones", card.name));
      for (const Item& item : card.items) writePng(itemPicture(item, tile, emoji), picturePath("fotos", item.name));
    } catch (const std::exception& e) {
      throw std::runtime_error(card.title + ": " + e.what());
    }
  }
  for (const Texture& t : arTextures(emoji)) writePng(t.image, picturePath("ar", t.name));
  writeFile(dir.filePath(QStringLiteral("MyData.json")), database(cards).dump(2) + '\n');
  speakAll(cards, dir);
  writeSounds(dir);
  reportLevels(dir);
}

}  // namespace
}  // namespace facets::content

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: facets-make-content VOCABULARY CONTENT_DIR\n"
                         "       facets-make-content --sounds CONTENT_DIR\n");
    return 2;
  }
  try {
    if (args[1] == QStringLiteral("--sounds")) {
      const QDir dir(args[2]);
      facets::content::writeSounds(dir);
      facets::content::levelWords(dir);
      facets::content::reportLevels(dir);
    } else {
      facets::content::make(args[1].toStdString(), args[2]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "facets-make-content: %s\n", e.what());
    return 1;
  }
  return 0;
}
