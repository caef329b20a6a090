// The boot screen is the first frame of a start: it draws kit pictures only
// (one pipeline to compile under software rendering), and looks as the kit's
// shapes would.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/kit_pictures.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

void eachShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
  if (!item || !item->isVisible() || item->opacity() <= 0) return;
  visit(item);
  for (QQuickItem* child : item->childItems()) eachShown(child, visit);
}

bool is(const QQuickItem* item, const char* className) { return item->inherits(className); }

QString describe(const QQuickItem* item) {
  return QString::fromLatin1(item->metaObject()->className()) + QLatin1Char(' ') + item->objectName();
}

class BootScreenTest : public AppFixture {
 protected:
  QQuickItem* root() const { return qobject_cast<QQuickItem*>(stage->current()->root().object()); }

  // Every kit component of the screen drawn by its shapes instead.
  void drawShapes() {
    eachShown(root(), [](QQuickItem* item) {
      if (item->property("pictured").toBool()) item->setProperty("pictured", false);
    });
  }
};

struct Size {
  int w, h;
};

TEST_F(BootScreenTest, DrawsNothingButKitPicturesAtEverySize) {
  for (const Size s : {Size{1280, 720}, Size{2048, 1536}, Size{2400, 1080}, Size{1024, 768}}) {
    SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
    resize(s.w, s.h);
    open(QStringLiteral("initial"));
    frame();
    window->grabWindow();  // lays out what is shown
    QStringList others;
    int pictures = 0;
    eachShown(root(), [&](QQuickItem* item) {
      if (is(item, "QQuickImage")) {
        const QUrl source = item->property("source").toUrl();
        if (source.scheme() == QLatin1String("image") && source.host() == QLatin1String(kit_pictures::kProviderId) &&
            item->property("status").toInt() == 1)  // Image.Ready
          ++pictures;
        else
          others << describe(item) + QLatin1Char(' ') + source.toString();
      } else if (is(item, "QQuickRectangle")) {
        // (An unset border reads as 1 px of black: the boot screen sets none.)
        if (item->property("color").value<QColor>().alpha() > 0 || item->property("gradient").value<QJSValue>().isQObject())
          others << describe(item);
      } else if (is(item, "QQuickText")) {
        if (!item->property("text").toString().isEmpty()) others << describe(item);
      } else if (item->flags() & QQuickItem::ItemHasContents) {
        others << describe(item);
      }
    });
    EXPECT_TRUE(others.isEmpty()) << others.join(QStringLiteral(" | ")).toStdString();
    // The sky, three clouds, the gem, the word and three dots.
    EXPECT_EQ(pictures, 9);
  }
}

// The squares of side x side pixels where two pictures of one size differ by
// more than `far` in a channel in every pixel: edges smoothed a little
// otherwise, or half a pixel apart, differ along thin lines; a shape out of
// place, turned or of another colour over an area.
int thickDifferences(const QImage& a, const QImage& b, int far, int side) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  const int w = x.width(), h = x.height();
  std::vector<char> off(std::size_t(w) * h, 0);
  for (int row = 0; row < h; ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < w; ++col)
      off[std::size_t(row) * w + col] = std::max({std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                                                  std::abs(qBlue(p[col]) - qBlue(q[col]))}) > far;
  }
  int thick = 0;
  for (int row = 0; row + side <= h; ++row)
    for (int col = 0; col + side <= w; ++col) {
      bool all = true;
      for (int dy = 0; dy < side && all; ++dy)
        for (int dx = 0; dx < side && all; ++dx) all = off[std::size_t(row + dy) * w + col + dx];
      thick += all;
    }
  return thick;
}

TEST_F(BootScreenTest, LooksAsTheKitsShapesDrawIt) {
  for (const Size s : {Size{1280, 720}, Size{2048, 1536}}) {
    SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
    resize(s.w, s.h);
    open(QStringLiteral("initial"));
    frame();
    const QImage pictured = window->grabWindow();
    drawShapes();
    const QImage drawn = window->grabWindow();
    ASSERT_EQ(pictured.size(), drawn.size());
    // The gem and the word against the sky, and the faint clouds.
    EXPECT_LT(thickDifferences(pictured, drawn, 96, 2), 20);
    EXPECT_LT(thickDifferences(pictured, drawn, 12, 3), 100);
  }
}

TEST(KitPicturesTest, PaintsKnownShapesOnlyAndNoSideOfAPowerOfTwo) {
  struct Case {
    const char* id;
    QSize size;
    QSize painted;  // 0x0: no picture
  };
  const Case cases[] = {
      {"cloud/d9ffffff", {220, 99}, {220, 99}},
      {"cloud/d9ffffff", {256, 128}, {257, 129}},
      {"sky/dff3ff/a9dcfb", {5, 255}, {5, 255}},
      {"dot/ff6b6b", {34, 34}, {34, 34}},
      {"dot/ff6b6b", {32, 32}, {33, 33}},
      {"gem/ff6b6b/ffc43d/2ec4b6/1e63d6/6b47d6/5cc35c/ffffff", {168, 168}, {168, 168}},
      {"gem/ff6b6b/ffffff", {168, 168}, {0, 0}},
      {"cloud/d9ffffff", {0, 99}, {0, 0}},
      {"cloud/d9ffffff", {99999, 99}, {0, 0}},
      {"star/ffffff", {34, 34}, {0, 0}},
      {"", {34, 34}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const QImage image = kit_pictures::paint(QString::fromLatin1(c.id), c.size);
    EXPECT_EQ(image.size(), c.painted);
    if (!image.isNull()) {
      EXPECT_TRUE(image.hasAlphaChannel());
    }
  }
}

TEST(KitPicturesTest, AWordIsAsTallAsItsFontAndAsWideAsItsAdvancesAtThePixelSizeAsked) {
  const auto word = [](const char* text, int px) {
    return kit_pictures::paint(QStringLiteral("word/2b2d42/") + QString::fromUtf8(text), QSize(0, px));
  };
  const QImage facets = word("Facets", 100);
  ASSERT_FALSE(facets.isNull());
  EXPECT_GT(facets.height(), 100);
  EXPECT_LT(facets.height(), 160);
  EXPECT_GT(word("Facets Facets", 100).width(), 2 * facets.width());
  // A screen of twice the pixels asks for twice the size.
  EXPECT_NEAR(word("Facets", 200).width(), 2.0 * facets.width(), 3);
  EXPECT_NEAR(word("Facets", 200).height(), 2.0 * facets.height(), 3);
  EXPECT_TRUE(word("", 100).isNull());
  EXPECT_TRUE(word("Facets", 0).isNull());
}

}  // namespace
}  // namespace facets::testing
