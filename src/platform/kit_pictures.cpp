#include "platform/kit_pictures.h"

#include <QFile>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QRawFont>
#include <QtMath>
#include <cmath>

namespace facets::kit_pictures {
namespace {

// "ff6b6b" or "d9ffffff" (with alpha).
QColor colour(const QString& hex) { return QColor(QLatin1Char('#') + hex); }

// Under llvmpipe a texture whose side is a power of two samples with another
// compiled shader: a side of 2^n pixels grows by one, the picture is drawn
// that much wider or taller and shown in its box as it was asked.
int notPowerOfTwo(int side) { return side > 1 && (side & (side - 1)) == 0 ? side + 1 : side; }

QImage blank(QSize size) {
  QImage image(QSize(notPowerOfTwo(size.width()), notPowerOfTwo(size.height())), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Rounded rectangles and discs as the scene graph draws a Rectangle's radius.
void rounded(QPainter& p, const QRectF& r, double radius, const QColor& fill) {
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
}

QImage sky(QSize size, const QColor& top, const QColor& bottom) {
  QImage image = blank(size);  // with an alpha channel, as the other pictures
  QPainter p(&image);
  QLinearGradient g(0, 0, 0, image.height());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(image.rect(), g);
  return image;
}

// ScreenBase's cloud: a long round base and two round tops.
QImage cloud(QSize size, const QColor& fill) {
  QImage image = blank(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const double w = image.width(), h = image.height();
  rounded(p, QRectF(0, h * 0.35, w, h * 0.65), h * 0.65 / 2, fill);
  rounded(p, QRectF(w * 0.18, 0, w * 0.42, w * 0.42), w * 0.21, fill);
  rounded(p, QRectF(w * 0.45, h * 0.15, w * 0.34, w * 0.34), w * 0.17, fill);
  return image;
}

// Logo's gem: six turned petals around a disc; the picture is 1.2 times the
// gem, since the petals' corners reach past its box.
QImage gem(QSize size, const QStringList& colours) {
  QImage image = blank(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const double s = image.width() / 1.2;
  const QPointF centre(image.width() / 2.0, image.height() / 2.0);
  const double petal = s * 0.42;
  for (int i = 0; i < 6 && i < colours.size() - 1; ++i) {
    QColor c = colour(colours[i]);
    c.setAlphaF(0.92f);
    p.save();
    p.translate(centre + QPointF(std::cos(i * M_PI / 3), std::sin(i * M_PI / 3)) * s * 0.27);
    p.rotate(45 + i * 60);
    rounded(p, QRectF(-petal / 2, -petal / 2, petal, petal), petal * 0.28, c);
    p.restore();
  }
  const double disc = s * 0.26;
  rounded(p, QRectF(centre.x() - disc / 2, centre.y() - disc / 2, disc, disc), disc / 2, colour(colours.last()));
  return image;
}

QImage dot(QSize size, const QColor& fill) {
  QImage image = blank(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  rounded(p, QRectF(image.rect()), std::min(image.width(), image.height()) / 2.0, fill);
  return image;
}

// A line of the kit's bold font, as wide as its advances and as tall as its
// ascent and descent, like a Text of that font. The font is read from its
// file: the system's font list is not needed before the first frame.
QImage word(const QColor& ink, double pixelSize, const QString& text) {
  static const QByteArray data = [] {
    QFile f(QStringLiteral(":/Facets/fonts/Comfortaa-Bold.ttf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  const QRawFont font(data, pixelSize, QFont::PreferNoHinting);
  if (!font.isValid() || text.isEmpty()) return {};
  const QList<quint32> glyphs = font.glyphIndexesForString(text);
  const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
  QList<QPointF> positions;
  double x = 0;
  for (const QPointF& a : advances) {
    positions.append(QPointF(x, 0));
    x += a.x();
  }
  QImage image = blank(QSize(int(std::ceil(x)), int(std::ceil(font.ascent() + font.descent()))));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(ink);
  QGlyphRun run;
  run.setRawFont(font);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  p.drawGlyphRun(QPointF(0, font.ascent()), run);
  return image;
}

// A texture of its own, not in the scene graph's atlas: the atlas is a large
// texture made at its first picture, megabytes for a few small pictures.
class Factory : public QQuickTextureFactory {
 public:
  explicit Factory(QImage image) : image_(std::move(image)) {}
  QSGTexture* createTexture(QQuickWindow* window) const override {
    return window->createTextureFromImage(image_, QQuickWindow::TextureHasAlphaChannel);
  }
  QSize textureSize() const override { return image_.size(); }
  int textureByteCount() const override { return int(image_.sizeInBytes()); }
  QImage image() const override { return image_; }

 private:
  QImage image_;
};

class Provider : public QQuickImageProvider {
 public:
  Provider() : QQuickImageProvider(QQuickImageProvider::Texture) {}
  QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requested) override {
    QImage image = paint(id, requested);
    if (size) *size = image.size();
    return image.isNull() ? nullptr : new Factory(std::move(image));
  }
};

}  // namespace

QImage paint(const QString& id, QSize size) {
  const QStringList parts = id.split(QLatin1Char('/'));
  const QString& shape = parts.first();
  if (size.height() <= 0 || size.width() > 8192 || size.height() > 8192) return {};
  if (shape == QLatin1String("word") && parts.size() >= 3)
    return word(colour(parts[1]), size.height(), parts.mid(2).join(QLatin1Char('/')));
  if (size.width() <= 0) return {};
  if (shape == QLatin1String("sky") && parts.size() == 3) return sky(size, colour(parts[1]), colour(parts[2]));
  if (shape == QLatin1String("cloud") && parts.size() == 2) return cloud(size, colour(parts[1]));
  if (shape == QLatin1String("gem") && parts.size() == 8) return gem(size, parts.mid(1));
  if (shape == QLatin1String("dot") && parts.size() == 2) return dot(size, colour(parts[1]));
  return {};
}

QQuickImageProvider* newProvider() { return new Provider; }

}  // namespace facets::kit_pictures
