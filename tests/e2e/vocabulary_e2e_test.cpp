// My Vocabulary end to end: the card menu, a board, two items of the
// student's own added with scripted pictures and a scripted recording, and
// the profile that keeps them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <nlohmann/json.hpp>

#include "core/pure/profile_format.h"
#include "core/pure/saved_items.h"
#include "core/pure/vocabulary_board.h"
#include "core/pure/wav.h"
#include "e2e/app_run.h"

namespace facets::e2e {
namespace {

constexpr int W = 1280, H = 720;

// Red above blue: which way up a picture is shown can be read off a
// screenshot.
QImage redOverBlue(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, y < height / 2 ? qRgb(230, 30, 30) : qRgb(30, 30, 230));
  return image;
}

// Where the red and the blue pixels of `area` lie, on average.
struct Halves {
  QPointF red, blue;
  int redCount = 0, blueCount = 0;
};
Halves halvesIn(const QImage& shot, QRect area) {
  Halves h;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      if (c.red() > 190 && c.green() < 80 && c.blue() < 80) h.red += QPointF(x, y), ++h.redCount;
      if (c.blue() > 190 && c.red() < 80 && c.green() < 80) h.blue += QPointF(x, y), ++h.blueCount;
    }
  if (h.redCount) h.red /= h.redCount;
  if (h.blueCount) h.blue /= h.blueCount;
  return h;
}

// Upright: red above blue. Turned by -90 (a clockwise quarter): red right.
void expectUpright(const Halves& h, const char* where) {
  ASSERT_GT(h.redCount, 500) << where;
  ASSERT_GT(h.blueCount, 500) << where;
  EXPECT_LT(h.red.y(), h.blue.y() - 20) << where;
  EXPECT_NEAR(h.red.x(), h.blue.x(), 6) << where;
}
void expectTurnedClockwise(const Halves& h, const char* where) {
  ASSERT_GT(h.redCount, 500) << where;
  ASSERT_GT(h.blueCount, 500) << where;
  EXPECT_GT(h.red.x(), h.blue.x() + 20) << where;
  EXPECT_NEAR(h.red.y(), h.blue.y(), 6) << where;
}

// The number of shipped items of card 0.
int shippedItemsOfFirstCard() {
  QFile f(QStringLiteral(FACETS_SOURCE_DIR "/content/MyData.json"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const auto cards = nlohmann::json::parse(f.readAll().toStdString());
  return int(cards.at(0).at("card").size());
}

// Screen (top-left, y down) centre of grid item n once the grid shows n's page.
QPoint onScreen(int n) {
  std::map<int, board::Point> at;
  for (int k = 1; k <= n; ++k)
    at[k] = k == 1 ? board::gridCreationPoint(W, H) : board::gridPlacement(k, [&](int j) { return at.at(j); }, W, H);
  const double pageStart = at.at((n - 1) / 4 * 4 + 1).x - at.at(1).x;
  return QPoint(int(at.at(n).x - pageStart), int(H - at.at(n).y));
}

QString repeat(const QString& line, int times) {
  QString out;
  for (int k = 0; k < times; ++k) out += line;
  return out;
}

TEST(VocabularyEndToEnd, TwoOwnItemsAddedOnABoardShowTurnedAndStayInTheProfile) {
  AppHarness app;
  DataModel ana;
  ana.email = "ana@example.com";
  app.storeProfile(QStringLiteral("ana@example.com"), ana);
  const QString files = QFileInfo(app.dataDir()).absolutePath();
  ASSERT_TRUE(redOverBlue(800, 600).save(files + QStringLiteral("/upright.png")));
  ASSERT_TRUE(redOverBlue(3000, 2000).save(files + QStringLiteral("/turned.jpg"), "JPEG", 92));
  {
    // One second of a tone.
    std::vector<float> tone(44100);
    for (std::size_t k = 0; k < tone.size(); ++k) tone[k] = k % 100 < 50 ? 0.4f : -0.4f;
    const std::vector<std::uint8_t> wav = wavFileBytes({1, 44100, tone});
    QFile f(files + QStringLiteral("/voice.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(wav.data()), qint64(wav.size()));
  }
  const int shipped = shippedItemsOfFirstCard();
  ASSERT_GT(shipped, 0);
  const int first = shipped + 1, second = shipped + 2;  // the own items
  const QString toPageOf = QStringLiteral("tap grid_next\nwait 0.5\n");
  const QString toPageBefore = QStringLiteral("tap grid_prev\nwait 0.5\n");

  const QString script =
      QStringLiteral("wait 1.1\nwait 2.1\ntap user0\nwait 0.2\nexpect-screen menu\n"
                     "tap btn1\nwait 0.2\nexpect-screen myvocabulary\ntap grp0\nwait 0.2\n"
                     "expect-screen classroomObjects\n") +
      // The first item: a PNG without an orientation.
      repeat(toPageOf, shipped / 4) + QStringLiteral("tap item%1\nexpect-shown pop_form\n").arg(first) +
      QStringLiteral("gallery upright.png 0\ntap btn_gallery\nwait 0.3\ntype text_form sun\ntap btn_ok\nwait 2\n") +
      // The second: a photo turned left, with a recording. The board opens
      // at the page of the item just added.
      repeat(toPageOf, (second - 1) / 4 - (first - 1) / 4) +
      QStringLiteral("tap item%1\nexpect-shown pop_form\n").arg(second) +
      QStringLiteral("gallery turned.jpg 2\ntap btn_gallery\nmic voice.wav\ntap btn_record\nwait 3\ntap btn_record\n"
                     "expect-text text_record Recording Done!\ntype text_form kite\ntap btn_ok\nwait 2\n") +
      // Both views, from the page of the second item.
      repeat(toPageBefore, (second - 1) / 4 - (first - 1) / 4) + QStringLiteral("screenshot grid-first.png\n") +
      repeat(toPageOf, (second - 1) / 4 - (first - 1) / 4) + QStringLiteral("screenshot grid-second.png\n") +
      QStringLiteral("tap item%1\nwait 0.5\nexpect-shown BtnGrid\nscreenshot single-second.png\n").arg(second) +
      QStringLiteral("wait 2\ntap btn_menu\nwait 0.3\nexpect-screen menu\n");
  const AppRun r = app.run(script);
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();

  // The pictures on both views, the second one turned.
  const QImage gridFirst(files + QStringLiteral("/grid-first.png"));
  const QImage gridSecond(files + QStringLiteral("/grid-second.png"));
  const QImage single(files + QStringLiteral("/single-second.png"));
  ASSERT_FALSE(gridFirst.isNull());
  const QSize tile(150, 150);
  const auto box = [&](QPoint c) { return QRect(c - QPoint(tile.width() / 2, tile.height() / 2), tile); };
  expectUpright(halvesIn(gridFirst, box(onScreen(first))), "grid, first item");
  expectTurnedClockwise(halvesIn(gridSecond, box(onScreen(second))), "grid, second item");
  expectTurnedClockwise(halvesIn(single, QRect(W / 4, 120, W / 2, H - 240)), "single view, second item");

  // The profile holds both items, in order, and the card's time.
  QFile profile(app.dataDir() + QStringLiteral("/userinfo_ana@example.com.dat"));
  ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
  const QByteArray bytes = profile.readAll();
  const auto record = readProfile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->PlayerCards_Array);
  const auto items = JsonHelper::FromJson(*record->PlayerCards_Array);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ((*items)[0].texto, "sun");
  EXPECT_EQ((*items)[0].rotacao, "0");
  EXPECT_EQ((*items)[0].audio, "");
  EXPECT_EQ((*items)[1].texto, "kite");
  EXPECT_EQ((*items)[1].rotacao, "-90");
  EXPECT_EQ((*items)[0].id, 0);
  EXPECT_EQ((*items)[1].id, 0);
  EXPECT_GE(record->mv_tempo[0], 2);
  EXPECT_EQ(record->mv_feitas, 1);

  // The stored files.
  for (const MyClass& item : *items) {
    QImageReader picture(app.dataDir() + QLatin1Char('/') + QString::fromStdString(item.imagem));
    EXPECT_EQ(picture.size(), QSize(1148, 1148)) << item.imagem;
  }
  const QFileInfo recording(app.dataDir() + QLatin1Char('/') + QString::fromStdString((*items)[1].audio) +
                            QStringLiteral(".wav"));
  EXPECT_EQ(recording.size(), 44 + 441000 * 2);
}

}  // namespace
}  // namespace facets::e2e
