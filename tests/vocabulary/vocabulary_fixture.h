#pragma once
// The vocabulary screens on a small content folder of their own: cards of
// a few items with real PNG pictures and WAV sounds.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <nlohmann/json.hpp>

#include "core/pure/data_model.h"
#include "core/pure/wav.h"
#include "platform/background.h"
#include "support/app_fixture.h"
#include "vocabulary/classroomObjects.h"

namespace facets::testing {

class VocabularyFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    ASSERT_TRUE(content.isValid());
    for (const char* folder : {"fotos", "icones", "audio"}) QDir(content.path()).mkpath(QString::fromLatin1(folder));
    context.contentBase = QUrl::fromLocalFile(content.path()).toString();
    writePicture(content.path() + QStringLiteral("/fotos/mycard_img.png"), Qt::yellow);
  }

  // A card of `items` shipped items named "<title>-<k>"; each has its
  // picture, sound and word.
  static nlohmann::json card(const std::string& title, int items) {
    nlohmann::json c{{"title", title}, {"foto", title + "-icon"}, {"card", nlohmann::json::array()}};
    for (int k = 1; k <= items; ++k) {
      const std::string name = title + "-" + std::to_string(k);
      c["card"].push_back({{"imagem", name}, {"texto", "word " + std::to_string(k)}, {"audio", name}});
    }
    return c;
  }

  // Writes the database and every picture and sound it names.
  void writeContent(const nlohmann::json& cards) {
    QFile db(content.path() + QStringLiteral("/MyData.json"));
    ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    db.write(QByteArray::fromStdString(cards.dump(2)));
    db.close();
    for (const auto& c : cards) {
      writePicture(shipped(QStringLiteral("icones/%1.png"), c["foto"]), Qt::green);
      for (const auto& item : c["card"]) {
        writePicture(shipped(QStringLiteral("fotos/%1.png"), item["imagem"]), Qt::blue);
        writeSound(shipped(QStringLiteral("audio/%1.wav"), item["audio"]));
      }
    }
  }

  // The app state as the card menu leaves it, then the board of `index`.
  void openBoard(const nlohmann::json& cards, int index) {
    writeContent(cards);
    appState().DB_Array = cards;
    appState().id_list = index;
    open(QStringLiteral("classroomObjects"));
    ASSERT_EQ(screen(), QStringLiteral("classroomObjects"));
  }

  classroomObjs* board() const { return stage->current()->component<classroomObjs>(); }

  // Frames until the pictures of the student's own have arrived.
  void waitForPictures() {
    for (int n = 0; n < 500 && (background::inFlight() > 0 || board()->picturesPending() > 0); ++n) {
      background::waitForIdle(20);
      frame();
    }
    frame();
  }

  QString contentPath(const QString& relative) const { return content.path() + QLatin1Char('/') + relative; }

  static void writePicture(const QString& path, QColor color, QSize size = QSize(40, 30)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(path));
  }
  static void writeSound(const QString& path) {
    const std::vector<std::uint8_t> bytes = wavFileBytes({1, 22050, std::vector<float>(220, 0.5f)});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  }

  QTemporaryDir content;

 private:
  QString shipped(const QString& pattern, const nlohmann::json& name) const {
    return content.path() + QLatin1Char('/') + pattern.arg(QString::fromStdString(name.get<std::string>()));
  }
};

}  // namespace facets::testing
