// The shipped content is whole: the database has the shape the vocabulary
// screens read, and every picture and sound it names is there and decodes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "content/shipped_content.h"

namespace facets::content {
namespace {

using nlohmann::json;

// A Qt resource path: the tests read the files built into the program, not a folder on disk.
const QString kRoot = QStringLiteral(":/content/");

// Takes a name as the screens use it and lets shippedFile() find the file. A file that cannot be
// opened gives an empty array, which the callers notice as a failed parse, a null image or an
// empty sound.
QByteArray readShipped(const QString& resourceName) {
  QFile file(kRoot + shippedFile(resourceName));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parsed on first use and then shared. If parsing throws, the static stays unset, so the next test
// that asks tries again and fails by itself.
const json& database() {
  static const json db = json::parse(readShipped(QString::fromLatin1(kDatabaseFile)).toStdString());
  return db;
}

// As a set, so that a comparison finds surplus keys as well as missing ones, whatever their order.
std::set<std::string> keysOf(const json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

// Every value of `key` over the items of all cards.
std::vector<std::string> itemValues(const char* key) {
  // Relies on the shape checked in the first test below: get<std::string>() throws when the value
  // is not text.
  std::vector<std::string> out;
  for (const json& card : database())
    for (const json& item : card["card"]) out.push_back(item[key].get<std::string>());
  return out;
}

std::vector<std::string> iconNames() {
  std::vector<std::string> out;
  for (const json& card : database()) out.push_back(card["foto"].get<std::string>());
  return out;
}

TEST(ShippedContent, DatabaseHasTheCardsAndItemsTheScreensRead) {
  const json& db = database();
  ASSERT_TRUE(db.is_array());
  ASSERT_EQ(db.size(), 27u);
  EXPECT_EQ(db[0]["title"], "Classroom Objects");
  for (const json& card : db) {
    // These two are ASSERTs because the lines after them read the values as text and as a list.
    ASSERT_TRUE(card.is_object());
    EXPECT_EQ(keysOf(card), (std::set<std::string>{"title", "foto", "card"})) << card.dump();
    ASSERT_TRUE(card["title"].is_string() && card["foto"].is_string() && card["card"].is_array()) << card.dump();
    EXPECT_FALSE(card["title"].get<std::string>().empty());
    EXPECT_GE(card["card"].size(), 8u) << card["title"];
    for (const json& item : card["card"]) {
      EXPECT_EQ(keysOf(item), (std::set<std::string>{"imagem", "texto", "audio"})) << item.dump();
      for (const char* key : {"imagem", "texto", "audio"})
        EXPECT_TRUE(item[key].is_string() && !item[key].get<std::string>().empty()) << item.dump();
    }
  }
}

TEST(ShippedContent, NamesArePlainUniqueFileNames) {
  // regex_match has to cover the whole name, so capitals, folders and suffixes are all refused;
  // the suffix is added later by shippedFile().
  const std::regex plain("[a-z0-9_]{1,64}");
  const struct {
    const char* what;
    std::vector<std::string> names;
  } groups[] = {{"imagem", itemValues("imagem")}, {"audio", itemValues("audio")}, {"foto", iconNames()}};
  for (const auto& group : groups) {
    // A new set for each group: a picture and a sound may share a name, as they lie in different
    // folders, but two pictures may not.
    std::set<std::string> seen;
    for (const std::string& name : group.names) {
      EXPECT_TRUE(std::regex_match(name, plain)) << group.what << " \"" << name << "\"";
      EXPECT_TRUE(seen.insert(name).second) << group.what << " \"" << name << "\" is used twice";
    }
  }
  const auto pictures = itemValues("imagem");
  EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "mycard_img"), 0) << "the add button's picture is no item";
}

// The picture decodes at its size and shows something on its tile: the
// middle differs from the tile beside it on the same rows.
void expectPicture(const QString& resourceName, int size) {
  // An ASSERT in here leaves only this function, so the remaining pictures are still checked; the
  // trace tells which one failed.
  SCOPED_TRACE(resourceName.toStdString());
  const QImage image = QImage::fromData(readShipped(resourceName)).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(size, size));
  int differing = 0, total = 0;
  // At size 256 this covers rows and columns 76 to 178, which is 103 × 103 = 10609 pixels.
  for (int y = size * 3 / 10; y < size * 7 / 10; ++y) {
    // Taken anew for each row, at column 20 of 256, so a tile whose shade changes from top to
    // bottom is not mistaken for a drawing.
    const QRgb tile = image.pixel(size * 8 / 100, y);
    for (int x = size * 3 / 10; x < size * 7 / 10; ++x, ++total) {
      const QRgb p = image.pixel(x, y);
      const int d = std::max({std::abs(qRed(p) - qRed(tile)), std::abs(qGreen(p) - qGreen(tile)),
                              std::abs(qBlue(p) - qBlue(tile))});
      // Counts a pixel when its most different colour channel is more than 8 steps away, which
      // leaves out slight noise and shading.
      differing += d > 8;
    }
  }
  // One pixel in forty is enough: for 256 the count must exceed 10609 / 40 = 265, so thin drawings
  // pass too.
  EXPECT_GT(differing, total / 40) << "the middle of the picture is the bare tile";
}

TEST(ShippedContent, EveryPictureAndIconDecodes) {
  for (const std::string& name : itemValues("imagem")) expectPicture(QStringLiteral("fotos/") + QString::fromStdString(name), 256);
  for (const std::string& name : iconNames()) expectPicture(QStringLiteral("icones/") + QString::fromStdString(name), 256);
  // No item names this picture, so the loops above do not reach it.
  expectPicture(QStringLiteral("fotos/mycard_img"), 256);
}

// The zeros stay when the file has no usable format chunk, and the test that reads the result then
// fails on them.
struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  QByteArray samples;
};

// Reads a RIFF WAVE file: its format chunk and its data chunk. Fails the
// test when the chunks do not add up to the file.
Wav readWav(const QByteArray& bytes) {
  Wav wav;
  // Neither reader checks the length: make sure the bytes exist before calling. They may start at
  // any offset, aligned or not.
  const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
  const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
    ADD_FAILURE() << "not a RIFF WAVE file";
    return wav;
  }
  // The size field leaves out the eight bytes up to its own end: a file of 1000 bytes states 992.
  EXPECT_EQ(u32(4), quint32(bytes.size() - 8)) << "RIFF size";
  qsizetype at = 12;
  // A chunk header takes eight bytes; chunks of other kinds are passed over, and their order does
  // not matter.
  while (at + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(at, 4);
    const quint32 size = u32(at + 4);
    // Must come before the chunk is read: the size is taken from the file and could point past its
    // end.
    if (at + 8 + qsizetype(size) > bytes.size()) {
      ADD_FAILURE() << "chunk " << id.toStdString() << " runs past the end";
      return wav;
    }
    if (id == "fmt " && size >= 16) {
      wav.format = u16(at + 8);
      wav.channels = u16(at + 10);
      wav.rate = int(u32(at + 12));
      wav.bits = u16(at + 22);
    } else if (id == "data") {
      wav.samples = bytes.mid(at + 8, size);
    }
    // A chunk of odd length is followed by a padding byte that its size does not count: with 5
    // bytes of data the next header is 8 + 5 + 1 = 14 bytes on.
    at += 8 + size + (size & 1);
  }
  return wav;
}

TEST(ShippedContent, EverySoundIsASpokenWordInWav) {
  for (const std::string& name : itemValues("audio")) {
    SCOPED_TRACE(name);
    const QByteArray bytes = readShipped(QStringLiteral("audio/") + QString::fromStdString(name));
    ASSERT_FALSE(bytes.isEmpty());
    const Wav wav = readWav(bytes);
    EXPECT_EQ(wav.format, 1);  // PCM
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.rate, 22050);
    EXPECT_EQ(wav.bits, 16);
    // Two bytes a sample on one channel make 44100 bytes a second, so the bounds below are 11025
    // and 132300 bytes.
    const double seconds = double(wav.samples.size()) / (2 * 22050);
    EXPECT_GT(seconds, 0.25);
    EXPECT_LT(seconds, 3.0);
    int peak = 0;
    // Each sample is widened to int before abs(), so the lowest value, -32768, has a positive
    // counterpart; the bound leaves out an odd last byte.
    for (qsizetype i = 0; i + 1 < wav.samples.size(); i += 2)
      peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.samples.constData() + i))));
    EXPECT_GT(peak, 3000) << "no speech in the sound";
  }
}

// Files in a shipped folder that the database does not name are left-overs.
TEST(ShippedContent, EveryShippedFileIsNamedByTheDatabase) {
  const auto withSuffix = [](std::vector<std::string> names, const char* suffix) {
    std::set<QString> files;
    for (const std::string& n : names) files.insert(QString::fromStdString(n) + QLatin1String(suffix));
    return files;
  };
  std::set<QString> pictures = withSuffix(itemValues("imagem"), ".png");
  // Shipped for the add button without being an item, so it would otherwise be reported as a
  // left-over.
  pictures.insert(QStringLiteral("mycard_img.png"));
  const struct {
    const char* folder;
    std::set<QString> expected;
  } folders[] = {{"fotos", pictures}, {"icones", withSuffix(iconNames(), ".png")},
                 {"audio", withSuffix(itemValues("audio"), ".wav")}};
  for (const auto& folder : folders) {
    const QStringList listed = QDir(kRoot + QLatin1String(folder.folder)).entryList(QDir::Files);
    // Whole sets are compared: a file that is named but not shipped fails here just like a
    // left-over.
    EXPECT_EQ(std::set<QString>(listed.begin(), listed.end()), folder.expected) << folder.folder;
  }
}

// The folder decides the suffix, .png for fotos and icones and .wav for audio; MyData.json lies in
// no folder and keeps its name.
TEST(ShippedContent, ResourceNamesMapToTheirFiles) {
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"fotos/apple", "fotos/apple.png"},
               {"fotos/mycard_img", "fotos/mycard_img.png"},
               {"icones/fruit", "icones/fruit.png"},
               {"audio/apple", "audio/apple.wav"},
               {"MyData.json", "MyData.json"}};
  for (const auto& c : cases) EXPECT_EQ(shippedFile(QString::fromLatin1(c.name)), QString::fromLatin1(c.file)) << c.name;
}

}  // namespace
}  // namespace facets::content
