#include "ar_textures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "pictures.h"

namespace facets::content {
namespace {

constexpr double kPi = std::numbers::pi;

QImage canvas(int w, int h, const QColor& fill = Qt::transparent) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

// A day's sign: a white board with a rim of the day's colour, the day's
// picture in a coloured disc and its name in the colour's deep shade.
QImage daySign(const char* day, const char* picture, const QColor& color, const EmojiFont& emoji) {
  const int w = 512, h = 256;
  QImage image = canvas(w, h, color);
  QPainter p(&image);
  antialias(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFD, 0xF7));
  p.drawRoundedRect(QRectF(20, 20, w - 40, h - 40), 34, 34);
  p.setBrush(color.lighter(130));
  p.drawEllipse(QPointF(122, h / 2.0), 84, 84);
  drawFitted(p, emoji.glyph(QString::fromUtf8(picture)), QRect(60, h / 2 - 62, 124, 124));
  QFont font = roundedFont(66);
  QFontMetrics metrics(font);
  const QString name = QString::fromUtf8(day);
  const int room = w - 250;
  while (metrics.horizontalAdvance(name) > room && font.pixelSize() > 30) {
    font.setPixelSize(font.pixelSize() - 2);
    metrics = QFontMetrics(font);
  }
  p.setFont(font);
  p.setPen(color.darker(165));
  p.drawText(QRectF(222, 0, room, h), Qt::AlignVCenter | Qt::AlignLeft, name);
  return image;
}

// A football pitch seen from above, its length along the picture's width:
// mown stripes, the touch lines, the halfway line, the centre circle and
// both goal areas.
QImage pitch() {
  const int w = 1024, h = 512;
  QImage image = canvas(w, h);
  QPainter p(&image);
  antialias(p);
  for (int s = 0; s < 12; ++s)
    p.fillRect(QRectF(s * w / 12.0, 0, w / 12.0 + 1, h), s % 2 ? QColor(0x5C, 0xC3, 0x5C) : QColor(0x4F, 0xB5, 0x50));
  QPen line(QColor(255, 255, 255, 235), 8);
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  const QRectF field(28, 28, w - 56, h - 56);
  p.drawRect(field);
  p.drawLine(QPointF(w / 2.0, field.top()), QPointF(w / 2.0, field.bottom()));
  p.drawEllipse(QPointF(w / 2.0, h / 2.0), 70, 70);
  for (int side = 0; side < 2; ++side) {
    const double x = side ? field.right() - 150 : field.left();
    p.drawRect(QRectF(x, h / 2.0 - 130, 150, 260));
    p.drawRect(QRectF(side ? field.right() - 60 : field.left(), h / 2.0 - 70, 60, 140));
  }
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(w / 2.0, h / 2.0), 9, 9);
  return image;
}

// A football's cover, wrapped around a sphere (longitude along the width):
// white with dark patches where a ball's pentagons lie.
QImage ball() {
  const int w = 512, h = 256;
  QImage image = canvas(w, h, QColor(0xFA, 0xFA, 0xFA));
  QPainter p(&image);
  antialias(p);
  // The twelve corners of an icosahedron: the centres of the pentagons.
  std::vector<std::pair<double, double>> centres = {{0, 90}, {0, -90}};
  const double lat = std::atan(0.5) * 180 / kPi;
  for (int k = 0; k < 5; ++k) {
    centres.push_back({k * 72.0, lat});
    centres.push_back({k * 72.0 + 36, -lat});
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2B, 0x2D, 0x42));
  for (const auto& [lon, la] : centres) {
    // Each patch is drawn stretched across by 1/cos(latitude), as the cover
    // is at that height.
    for (double shift : {-360.0, 0.0, 360.0}) {
      QPolygonF patch;
      for (int c = 0; c < 5; ++c) {
        const double a = c * 2 * kPi / 5 + kPi / 2;
        const double dLat = 21 * std::sin(a), dLon = 21 * std::cos(a) / std::max(0.25, std::cos((la + dLat) * kPi / 180));
        patch << QPointF((lon + dLon + shift) / 360.0 * w, (90 - (la + dLat)) / 180.0 * h);
      }
      p.drawPolygon(patch);
    }
  }
  p.fillRect(QRectF(0, 0, w, h * 0.08), QColor(0x2B, 0x2D, 0x42));
  p.fillRect(QRectF(0, h * 0.92, w, h * 0.08), QColor(0x2B, 0x2D, 0x42));
  return image;
}

// The chess board's top: 8 x 8 cells on a wooden frame. Cell (rank, file)
// lies at column 7 - rank... as the board model maps it: the picture's x
// follows the world's x (rank 0 on the right), its y the world's z (file 0
// at the top).
QImage chessBoard() {
  const int size = 1024;
  QImage image = canvas(size, size, QColor(0xB8, 0x7A, 0x4B));
  QPainter p(&image);
  antialias(p);
  // The frame is 2 of the board's 36 units on every side; a cell is 4.
  const double unit = size / 36.0;
  QLinearGradient wood(0, 0, size, size);
  wood.setColorAt(0, QColor(0xC8, 0x8A, 0x55));
  wood.setColorAt(1, QColor(0xA5, 0x68, 0x3C));
  p.fillRect(image.rect(), wood);
  for (int rank = 0; rank < 8; ++rank)
    for (int file = 0; file < 8; ++file) {
      const double x = 14 - 4 * rank, z = 4 * file - 14;  // the cell's centre
      const QRectF cell((x + 18 - 2) * unit, (z + 18 - 2) * unit, 4 * unit, 4 * unit);
      // A1 dark, as on every board.
      p.fillRect(cell, (rank + file) % 2 ? QColor(0xFF, 0xF1, 0xD6) : QColor(0x8D, 0x5B, 0x3A));
    }
  p.setPen(QPen(QColor(0x5D, 0x3A, 0x22), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2 * unit, 2 * unit, 32 * unit, 32 * unit));
  return image;
}

// Pippa's face, wrapped around her head (longitude along the width, the
// face's middle at the centre): eyes with a shine, rosy cheeks, a small
// nose and a smile.
QImage face() {
  const int w = 1024, h = 512;
  const double perDegree = w / 360.0;
  QImage image = canvas(w, h, QColor(0xFF, 0xD3, 0xB5));
  QPainter p(&image);
  antialias(p);
  // A point of the head by its longitude (degrees to the viewer's right)
  // and latitude (degrees up).
  auto at = [&](double lon, double lat) { return QPointF(w / 2.0 + lon * perDegree, h / 2.0 - lat * perDegree); };
  p.setPen(Qt::NoPen);
  for (int side : {-1, 1}) {
    p.setBrush(QColor(0xFF, 0x9A, 0xA2, 200));
    p.drawEllipse(at(side * 36, -14), 11 * perDegree, 7 * perDegree);
    p.setBrush(QColor(0x2B, 0x2D, 0x42));
    p.drawEllipse(at(side * 20, 4), 8 * perDegree, 10.5 * perDegree);
    p.setBrush(Qt::white);
    p.drawEllipse(at(side * 20 - 3, 8), 2.6 * perDegree, 2.6 * perDegree);
  }
  p.setBrush(QColor(0xF2, 0xB8, 0x96));
  p.drawEllipse(at(0, -6), 3.2 * perDegree, 2.6 * perDegree);
  QPen smile(QColor(0x2B, 0x2D, 0x42), 2.6 * perDegree, Qt::SolidLine, Qt::RoundCap);
  p.setPen(smile);
  p.setBrush(Qt::NoBrush);
  const QPointF mouth = at(0, -12);
  p.drawArc(QRectF(mouth.x() - 15 * perDegree, mouth.y() - 10 * perDegree, 30 * perDegree, 16 * perDegree), -25 * 16, -130 * 16);
  return image;
}

// A kite's sail: four triangles of bright colours meeting at its middle.
QImage kite() {
  const int size = 256;
  QImage image = canvas(size, size);
  QPainter p(&image);
  antialias(p);
  const QPointF c(size / 2.0, size / 2.0), top(size / 2.0, 0), right(size, size / 2.0), bottom(size / 2.0, size),
      left(0, size / 2.0);
  const std::pair<QPolygonF, QColor> sails[] = {
      {QPolygonF{c, top, right}, QColor(0xFF, 0x6B, 0x6B)},
      {QPolygonF{c, right, bottom}, QColor(0xFF, 0xC4, 0x3D)},
      {QPolygonF{c, bottom, left}, QColor(0x3A, 0x86, 0xFF)},
      {QPolygonF{c, left, top}, QColor(0x2E, 0xC4, 0xB6)},
  };
  p.setPen(Qt::NoPen);
  for (const auto& [sail, colour] : sails) {
    p.setBrush(colour);
    p.drawPolygon(sail);
  }
  p.setPen(QPen(QColor(0x9A, 0x64, 0x3B), 6));
  p.drawLine(top, bottom);
  p.drawLine(left, right);
  return image;
}

// The sky behind the first week page's lawn: a backdrop of 9000 x 5625
// scene units, 5000 in front of the camera, 8.79 units a pixel. It wears
// the screens' sky (Theme.sky at the top of a 16:9 window to Theme.skyDeep
// at its bottom) and their three clouds where a 16:9 window has them.
QImage sky() {
  const int w = 1024, h = 640;
  const double unitsPerPixel = 9000.0 / w;
  const double frameW = 6647, frameH = 3739;  // a 16:9 window 5000 away, 41 degrees high
  const auto px = [&](double x) { return (x + 4500) / unitsPerPixel; };
  const auto py = [&](double y) { return (2812.5 - y) / unitsPerPixel; };
  QImage image = canvas(w, h);
  QPainter p(&image);
  antialias(p);
  QLinearGradient air(0, py(frameH / 2), 0, py(-frameH / 2));
  air.setColorAt(0, QColor(0xDF, 0xF3, 0xFF));
  air.setColorAt(1, QColor(0xA9, 0xDC, 0xFB));
  p.fillRect(image.rect(), air);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 217));  // Theme.paper at 0.85
  struct Cloud { double x, y, size; };     // window fractions, as the screens place them
  for (const Cloud& c : {Cloud{0.08, 0.10, 1.0}, Cloud{0.78, 0.06, 0.8}, Cloud{0.55, 0.20, 0.6}}) {
    const double cw = 220.0 / 1280 * frameW * c.size / unitsPerPixel, ch = cw * 0.45;
    const double x = px(-frameW / 2 + c.x * frameW), y = py(frameH / 2 - c.y * frameH);
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addRoundedRect(QRectF(x, y + ch * 0.35, cw, ch * 0.65), ch * 0.325, ch * 0.325);
    cloud.addEllipse(QRectF(x + cw * 0.18, y, cw * 0.42, cw * 0.42));
    cloud.addEllipse(QRectF(x + cw * 0.45, y + ch * 0.15, cw * 0.34, cw * 0.34));
    p.drawPath(cloud.simplified());
  }
  p.end();
  return image.convertToFormat(QImage::Format_RGB32);  // opaque: drawn without blending
}

// A soft round shadow to lie under things on the ground.
QImage shadow() {
  const int size = 128;
  QImage image = canvas(size, size);
  QPainter p(&image);
  antialias(p);
  QRadialGradient g(QPointF(size / 2.0, size / 2.0), size / 2.0);
  g.setColorAt(0, QColor(20, 40, 20, 150));
  g.setColorAt(0.55, QColor(20, 40, 20, 90));
  g.setColorAt(1, QColor(20, 40, 20, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QRectF(0, 0, size, size));
  return image;
}

// A red gingham picnic rug, one tile of it (it repeats).
QImage rug() {
  const int size = 128;
  QImage image = canvas(size, size, QColor(0xFF, 0xFF, 0xFF));
  QPainter p(&image);
  const QColor red(0xE5, 0x4B, 0x4B, 150);
  p.fillRect(QRectF(0, 0, size / 2.0, size), red);
  p.fillRect(QRectF(0, 0, size, size / 2.0), red);
  return image;
}

// A child's painting on the easel: a sun, a house, a tree and flowers.
QImage painting() {
  const int w = 512, h = 400;
  QImage image = canvas(w, h, QColor(0xFF, 0xFD, 0xF5));
  QPainter p(&image);
  antialias(p);
  p.fillRect(QRectF(0, h * 0.7, w, h * 0.3), QColor(0x8B, 0xD8, 0x6B));
  p.setPen(QPen(QColor(0xFF, 0xB3, 0x00), 10, Qt::SolidLine, Qt::RoundCap));
  const QPointF sun(w * 0.8, h * 0.2);
  for (int r = 0; r < 10; ++r) {
    const double a = r * 2 * kPi / 10;
    p.drawLine(sun + QPointF(52 * std::cos(a), 52 * std::sin(a)), sun + QPointF(74 * std::cos(a), 74 * std::sin(a)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xD5, 0x4F));
  p.drawEllipse(sun, 42, 42);
  p.setBrush(QColor(0xEF, 0x53, 0x50));
  p.drawRect(QRectF(w * 0.2, h * 0.45, w * 0.3, h * 0.3));
  p.setBrush(QColor(0x42, 0x42, 0x9E));
  p.drawPolygon(QPolygonF{{w * 0.16, h * 0.47}, {w * 0.35, h * 0.26}, {w * 0.54, h * 0.47}});
  p.setBrush(QColor(0xFF, 0xF5, 0x9D));
  p.drawRect(QRectF(w * 0.26, h * 0.52, w * 0.07, h * 0.08));
  p.setBrush(QColor(0x79, 0x55, 0x48));
  p.drawRect(QRectF(w * 0.38, h * 0.58, w * 0.07, h * 0.17));
  p.drawRect(QRectF(w * 0.66, h * 0.5, w * 0.04, h * 0.25));
  p.setBrush(QColor(0x43, 0xA0, 0x47));
  p.drawEllipse(QPointF(w * 0.68, h * 0.45), w * 0.09, h * 0.12);
  const QColor petals[] = {QColor(0xEC, 0x40, 0x7A), QColor(0xAB, 0x47, 0xBC), QColor(0x29, 0xB6, 0xF6)};
  for (int f = 0; f < 6; ++f) {
    const QPointF c(w * (0.1 + f * 0.16), h * 0.86);
    p.setBrush(petals[f % 3]);
    for (int k = 0; k < 5; ++k)
      p.drawEllipse(c + QPointF(11 * std::cos(k * 2 * kPi / 5), 11 * std::sin(k * 2 * kPi / 5)), 8, 8);
    p.setBrush(QColor(0xFF, 0xEB, 0x3B));
    p.drawEllipse(c, 6, 6);
  }
  return image;
}

// A picture alone on a transparent square (sparkles over clean dishes).
QImage glyphAlone(const char* picture, const EmojiFont& emoji) {
  QImage image = blank(256);
  QPainter p(&image);
  antialias(p);
  drawFitted(p, emoji.glyph(QString::fromUtf8(picture)), QRect(16, 16, 224, 224));
  return image;
}

// A flying school thing: its picture on a white sticker with a coloured rim.
QImage sticker(const char* picture, const QColor& rim, const EmojiFont& emoji) {
  const int size = 256;
  QImage image = canvas(size, size, rim);
  QPainter p(&image);
  antialias(p);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(18, 18, size - 36, size - 36), 40, 40);
  drawFitted(p, emoji.glyph(QString::fromUtf8(picture)), contentBox(size, 0.66));
  return image;
}

// The school things in the order the scenes list them (the first 14 fly on
// the first page, all 17 on the second).
const std::vector<std::pair<const char*, const char*>>& schoolThings() {
  static const std::vector<std::pair<const char*, const char*>> things = {
      {"pencil", "✏️"},  {"book", "📕"},     {"ruler", "📏"},      {"scissors", "✂️"}, {"crayon", "🖍️"},
      {"backpack", "🎒"}, {"paintbrush", "🖌️"}, {"pen", "🖊️"},       {"notebook", "📓"}, {"globe", "🌍"},
      {"computer", "💻"}, {"clock", "⏰"},     {"abacus", "🧮"},     {"bell", "🔔"},     {"palette", "🎨"},
      {"magnet", "🧲"},   {"microscope", "🔬"},
  };
  return things;
}

}  // namespace

std::vector<Texture> arTextures(const EmojiFont& emoji) {
  std::vector<Texture> out;
  out.push_back({"day_monday", daySign("MONDAY", "⚽", QColor(0xFF, 0x6B, 0x6B), emoji)});
  out.push_back({"day_tuesday", daySign("TUESDAY", "🍽️", QColor(0x3A, 0x86, 0xFF), emoji)});
  out.push_back({"day_thursday", daySign("THURSDAY", "🎨", QColor(0x8E, 0x6C, 0xEF), emoji)});
  out.push_back({"day_friday", daySign("FRIDAY", "♟️", QColor(0xFF, 0xA7, 0x26), emoji)});
  out.push_back({"day_sunday", daySign("SUNDAY", "🪁", QColor(0x2E, 0xC4, 0xB6), emoji)});
  out.push_back({"pitch", pitch()});
  out.push_back({"ball", ball()});
  out.push_back({"chessboard", chessBoard()});
  out.push_back({"painting", painting()});
  out.push_back({"rug", rug()});
  out.push_back({"shadow", shadow()});
  out.push_back({"sky", sky()});
  out.push_back({"face", face()});
  out.push_back({"kite", kite()});
  out.push_back({"sparkle", glyphAlone("✨", emoji)});
  const QColor rims[] = {QColor(0xFF, 0x6B, 0x6B), QColor(0xFF, 0xC4, 0x3D), QColor(0x2E, 0xC4, 0xB6),
                         QColor(0x3A, 0x86, 0xFF), QColor(0x8E, 0x6C, 0xEF), QColor(0x5C, 0xC3, 0x5C)};
  int n = 0;
  for (const auto& [name, picture] : schoolThings())
    out.push_back({std::string("sticker_") + name, sticker(picture, rims[n++ % 6], emoji)});
  return out;
}

}  // namespace facets::content
