// facets-make-content: draws the shipped vocabulary pictures and writes the
// content database from the vocabulary file.
//   facets-make-content VOCABULARY CONTENT_DIR SPEECH_LIST
// writes CONTENT_DIR/fotos/*.png, CONTENT_DIR/icones/*.png,
// CONTENT_DIR/MyData.json, the AR scenes' textures CONTENT_DIR/ar/*.png, and SPEECH_LIST: one "name<TAB>text to say" line
// per item, for the voice step of make-content.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "ar_textures.h"
#include "emoji_font.h"
#include "pictures.h"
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

std::string speechList(const std::vector<Card>& cards) {
  std::string out;
  for (const Card& card : cards)
    for (const Item& item : card.items) out += item.name + '\t' + item.say + '\n';
  return out;
}

void make(const std::string& vocabulary, const QString& contentDir, const QString& speech) {
  const std::vector<Card> cards = readVocabulary(vocabulary);
  const EmojiFont emoji;
  const QDir dir(contentDir);
  for (const char* sub : {"fotos", "icones", "ar"})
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
  writeFile(speech, speechList(cards));
}

}  // namespace
}  // namespace facets::content

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    std::fprintf(stderr, "usage: facets-make-content VOCABULARY CONTENT_DIR SPEECH_LIST\n");
    return 2;
  }
  try {
    facets::content::make(args[1].toStdString(), args[2], args[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "facets-make-content: %s\n", e.what());
    return 1;
  }
  return 0;
}
