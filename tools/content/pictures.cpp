/*
 * Paints square pictures with QPainter, every measure a fraction of the picture's size so that the
 * drawing scales with it. Item pictures and card icons take one path: a transparent image,
 * smoothing switched on, the tile with its shadow, then the one painter that the picture's kind
 * selects. The add button follows the same steps but paints its own camera and badge. Nothing is
 * kept between calls except a constant colour table, and a missing font or an unknown shape ends
 * the drawing with an exception.
 */
#include "pictures.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "drawings.h"

namespace facets::content {

// The fill is needed because a new QImage holds uninitialised memory. Premultiplied ARGB is a
// format QPainter composes quickly, and it keeps the corners outside the tile transparent.
QImage blank(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void antialias(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// The tile is shortened by the shadow's offset so that the shadow ends at the same margin as the
// other sides. At size 256 the margin is 7.68, the tile ends at 243.2 and the shadow, 5.12 lower,
// at 248.32, which is 256 - 7.68.
void paintTile(QPainter& painter, int size, const QColor& color) {
  const qreal margin = size * 0.03, radius = size * 0.17, border = size * 0.016;
  const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin - size * 0.02);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 38));
  painter.drawRoundedRect(tile.translated(0, size * 0.02), radius, radius);
  QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
  fill.setColorAt(0, color.lighter(106));
  fill.setColorAt(1, color.darker(106));
  painter.setBrush(fill);
  painter.setPen(QPen(color.darker(128), border));
  // A pen is centred on its path, so the rectangle shrinks by half the border on each side to keep
  // the whole line within the tile.
  painter.drawRoundedRect(tile.adjusted(border / 2, border / 2, -border / 2, -border / 2), radius, radius);
}

// At size 256 and fraction 0.74 the side rounds to 189, the left edge is (256 - 189) / 2 = 33 and
// the top is 33 - 2 = 31.
QRect contentBox(int size, qreal fraction) {
  const int side = int(std::lround(size * fraction));
  const int at = (size - side) / 2;
  return {at, at - int(size * 0.01), side, side};
}

QFont roundedFont(int pixelSize) {
  QFont font(QStringLiteral("Comfortaa"));
  font.setWeight(QFont::Bold);
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoFontMerging);
  // Qt silently substitutes another family for a missing one, so the family actually matched is
  // compared with the one requested. NoFontMerging likewise keeps single glyphs from being
  // borrowed from other fonts.
  if (QFontInfo(font).family() != font.family())
    throw std::runtime_error("the font \"Comfortaa\" is not installed (fonts-comfortaa)");
  return font;
}

namespace {

// The edge is normally the fill's own colour with its brightness divided by 1.5. Fills with a
// lightness above 230 of 255 get a fixed grey instead, so that white still shows an edge.
QPen outline(const QColor& fill, int size) {
  const QColor edge = fill.lightness() > 230 ? QColor(0x9E, 0x9E, 0x9E) : fill.darker(150);
  QPen pen(edge, size * 0.025);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// A round blob of paint with a shine.
void drawSwatch(QPainter& painter, int size, const QColor& color) {
  // Raised by 1 % of the size, as contentBox does, to sit centred on the tile rather than on tile
  // and shadow together.
  const QPointF centre(size / 2.0, size / 2.0 - size * 0.01);
  const qreal r = size * 0.32;
  painter.setPen(outline(color, size));
  painter.setBrush(color);
  painter.drawEllipse(centre, r, r);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 90));
  painter.drawEllipse(QPointF(centre.x() - r * 0.38, centre.y() - r * 0.42), r * 0.28, r * 0.18);
}

QColor numeralColor(int n) {
  static const QColor colors[] = {QColor(0xE5, 0x39, 0x35), QColor(0xFB, 0x8C, 0x00), QColor(0x43, 0xA0, 0x47),
                                  QColor(0x1E, 0x88, 0xE5), QColor(0x8E, 0x24, 0xAA), QColor(0xEC, 0x40, 0x7A),
                                  QColor(0x00, 0x89, 0x7B), QColor(0xF4, 0x51, 0x1E), QColor(0x39, 0x49, 0xAB),
                                  QColor(0x7C, 0xB3, 0x42)};
  // The ten colours repeat, so 0, 10 and 20 share one. A negative n would index outside the table;
  // readPicture admits only 0 to 20.
  return colors[n % 10];
}

// The numeral, with as many dots under it to count.
void drawNumeral(QPainter& painter, int size, int n) {
  const QColor color = numeralColor(n);
  painter.setFont(roundedFont(int(size * 0.42)));
  painter.setPen(color);
  painter.drawText(QRectF(0, size * 0.08, size, size * 0.56), Qt::AlignCenter, QString::number(n));

  // The row count rounds up: 7 dots give (7 + 4) / 5 = 2 rows. Zero gives no rows and the loop
  // below draws nothing.
  const int perRow = 5, rows = (n + perRow - 1) / perRow;
  const qreal r = size * 0.036, step = size * 0.1;
  painter.setPen(QPen(color.darker(140), size * 0.008));
  painter.setBrush(color);
  for (int i = 0; i < n; ++i) {
    // Each row is centred on its own count. With n = 7 the second row holds 2 dots, half a step
    // left and right of the middle; at size 256 that is x = 115.2 and 140.8. The rows are in turn
    // centred on 0.72 of the height.
    const int row = i / perRow, inRow = std::min(perRow, n - row * perRow);
    const qreal x = size / 2.0 + (i % perRow - (inRow - 1) / 2.0) * step;
    const qreal y = size * 0.72 + (row - (rows - 1) / 2.0) * step;
    painter.drawEllipse(QPointF(x, y), r, r);
  }
}

// An innerRatio below 1 makes a star: the points double and every odd one is pulled in to that
// share of the radius, so 5 corners become 10 points 36 degrees apart. The first point is at the
// top, since y grows downwards and the angle starts at -90 degrees.
QPolygonF regularPolygon(QPointF centre, qreal radius, int corners, qreal innerRatio = 1.0) {
  QPolygonF polygon;
  const int points = innerRatio < 1.0 ? corners * 2 : corners;
  for (int i = 0; i < points; ++i) {
    const qreal angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / points;
    const qreal r = (innerRatio < 1.0 && i % 2 == 1) ? radius * innerRatio : radius;
    polygon << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
  }
  return polygon;
}

// Starts at the bottom tip, curves up the left side to the notch 0.45 s above c, then returns down
// the right side with mirrored control points.
QPainterPath heartPath(QPointF c, qreal s) {
  QPainterPath path;
  path.moveTo(c.x(), c.y() + s * 0.95);
  path.cubicTo(c.x() - s * 1.35, c.y() + s * 0.05, c.x() - s * 0.95, c.y() - s * 1.05, c.x(), c.y() - s * 0.45);
  path.cubicTo(c.x() + s * 0.95, c.y() - s * 1.05, c.x() + s * 1.35, c.y() + s * 0.05, c.x(), c.y() + s * 0.95);
  return path;
}

QPainterPath shapePath(const std::string& shape, int size) {
  const QPointF c(size / 2.0, size / 2.0 - size * 0.01);
  const qreal s = size * 0.31;  // half the extent of most shapes
  QPainterPath path;
  if (shape == "circle") {
    path.addEllipse(c, s, s);
  } else if (shape == "square") {
    path.addRect(QRectF(c.x() - s * 0.88, c.y() - s * 0.88, s * 1.76, s * 1.76));
  } else if (shape == "rectangle") {
    path.addRect(QRectF(c.x() - s * 1.1, c.y() - s * 0.62, s * 2.2, s * 1.24));
  } else if (shape == "oval") {
    path.addEllipse(c, s * 1.1, s * 0.7);
  } else if (shape == "triangle") {
    // A triangle reaches a full radius above its centre but only half of one below, so the centre
    // is moved down: the tip ends 0.94 s above c and the base 0.74 s below it.
    path.addPolygon(regularPolygon(c + QPointF(0, s * 0.18), s * 1.12, 3));
  } else if (shape == "diamond") {
    path.addPolygon(QPolygonF{{c.x(), c.y() - s * 1.05}, {c.x() + s * 0.72, c.y()},
                              {c.x(), c.y() + s * 1.05}, {c.x() - s * 0.72, c.y()}});
  } else if (shape == "star") {
    path.addPolygon(regularPolygon(c + QPointF(0, s * 0.08), s * 1.08, 5, 0.45));
  } else if (shape == "heart") {
    path = heartPath(c + QPointF(0, s * 0.02), s);
  } else if (shape == "pentagon") {
    path.addPolygon(regularPolygon(c + QPointF(0, s * 0.06), s * 1.02, 5));
  } else if (shape == "hexagon") {
    path.addPolygon(regularPolygon(c, s * 1.0, 6));
  } else {
    // The names handled here match kShapes in vocabulary.cpp. A new shape must be added to both,
    // or it is refused while reading or ends up here.
    throw std::runtime_error("unknown shape " + shape);
  }
  // addPolygon leaves the last edge open when the final point differs from the first; without
  // closing, the outline would lack that side.
  path.closeSubpath();
  return path;
}

void drawShape(QPainter& painter, int size, const std::string& shape, const QColor& color) {
  painter.setPen(outline(color, size));
  painter.setBrush(color);
  painter.drawPath(shapePath(shape, size));
}

// A page of a wall calendar: a red band with rings, then either big words
// (a day) or the band holding the words and an emoji on the page (a month).
void drawCalendar(QPainter& painter, int size, const Picture& picture, const EmojiFont& emoji) {
  const QRectF page(size * 0.17, size * 0.15, size * 0.66, size * 0.66);
  const qreal radius = size * 0.06, band = page.height() * 0.3;
  const QColor red(0xE5, 0x39, 0x35);

  painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), size * 0.012));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(page, radius, radius);
  QPainterPath top;
  // The band is built too tall by one radius and its lower strip cut off. That leaves the two
  // upper corners round like the page's and the lower edge straight.
  top.addRoundedRect(QRectF(page.topLeft(), QSizeF(page.width(), band + radius)), radius, radius);
  QPainterPath below;
  below.addRect(QRectF(page.left(), page.top() + band, page.width(), radius));
  painter.setPen(Qt::NoPen);
  painter.setBrush(red);
  painter.drawPath(top.subtracted(below));

  painter.setBrush(QColor(0x61, 0x61, 0x61));
  // The rings sit at 30 % and 70 % of the page's width, starting above its top edge and
  // overlapping the band.
  for (qreal fx : {0.3, 0.7})
    painter.drawRoundedRect(QRectF(page.left() + page.width() * fx - size * 0.018, page.top() - size * 0.04,
                                   size * 0.036, size * 0.09),
                            size * 0.018, size * 0.018);

  const QRectF body(page.left(), page.top() + band, page.width(), page.height() - band);
  const QStringList words = QString::fromStdString(picture.calendar).split(QLatin1Char(' '));
  // An empty emoji is what marks a day page. Its words go one to a line, in smaller type when
  // there are several: at size 256, 38 pixels for one line and 30 for more.
  if (picture.emoji.empty()) {
    const int lines = int(words.size());
    painter.setFont(roundedFont(int(size * (lines > 1 ? 0.12 : 0.15))));
    painter.setPen(QColor(0x37, 0x47, 0x4F));
    painter.drawText(body, Qt::AlignCenter, words.join(QLatin1Char('\n')));
    return;
  }
  painter.setFont(roundedFont(int(size * 0.085)));
  painter.setPen(Qt::white);
  painter.drawText(QRectF(page.left(), page.top() + size * 0.02, page.width(), band - size * 0.02), Qt::AlignCenter,
                   words.join(QLatin1Char(' ')));
  // The emoji takes 82 % of the space under the band, a square of 96 pixels at size 256.
  const int side = int(body.height() * 0.82);
  drawFitted(painter, emoji.glyph(QString::fromStdString(picture.emoji)),
             QRect(int(body.center().x()) - side / 2, int(body.center().y()) - side / 2, side, side));
}

// Each kind reads only the fields that readPicture fills for it. There is no default case, so a
// kind added without a case here draws just the bare tile.
void drawPicture(QPainter& painter, int size, const Picture& p, const EmojiFont& emoji) {
  switch (p.kind) {
    case Picture::Kind::Emoji:
      drawFitted(painter, emoji.glyph(QString::fromStdString(p.emoji)), contentBox(size, 0.74));
      break;
    case Picture::Kind::Swatch:
      drawSwatch(painter, size, QColor(QString::fromStdString(p.color)));
      break;
    case Picture::Kind::Numeral:
      drawNumeral(painter, size, p.numeral);
      break;
    case Picture::Kind::Shape:
      drawShape(painter, size, p.shape, QColor(QString::fromStdString(p.color)));
      break;
    case Picture::Kind::Calendar:
      drawCalendar(painter, size, p, emoji);
      break;
    case Picture::Kind::Drawing:
      drawDrawing(painter, size, p.drawing);
      break;
  }
}

// The tile must be painted first, since the picture goes on top of it.
QImage tiledPicture(int size, const QColor& tile, const Picture& picture, const EmojiFont& emoji) {
  QImage image = blank(size);
  QPainter painter(&image);
  antialias(painter);
  paintTile(painter, size, tile);
  drawPicture(painter, size, picture, emoji);
  return image;
}

// The same hue, a little deeper: icons stand out on the menu.
QColor deeper(const QColor& color) {
  // Multiplying before dividing keeps the whole-number arithmetic useful: a lightness of 200
  // becomes 180, whereas 9 / 10 by itself would be 0.
  int h = 0, s = 0, l = 0;
  color.getHsl(&h, &s, &l);
  return QColor::fromHsl(h, s, l * 9 / 10);
}

}  // namespace

QImage itemPicture(const Item& item, const QColor& tile, const EmojiFont& emoji) {
  return tiledPicture(kPictureSize, tile, item.picture, emoji);
}

QImage cardIcon(const Card& card, const EmojiFont& emoji) {
  return tiledPicture(kIconSize, deeper(QColor(QString::fromStdString(card.tile))), card.icon, emoji);
}

QImage addButtonPicture(const EmojiFont& emoji) {
  const int size = kPictureSize;
  QImage image = blank(size);
  QPainter painter(&image);
  antialias(painter);
  paintTile(painter, size, QColor(0xE0, 0xF5, 0xE9));
  // The camera is smaller than an item's emoji and shifted 12 pixels left and 8 up at size 256,
  // which leaves the lower right corner to the badge.
  drawFitted(painter, emoji.glyph(QStringLiteral("📷")), contentBox(size, 0.6).translated(-size / 20, -size / 30));

  const QPointF badge(size * 0.72, size * 0.7);
  const qreal r = size * 0.14;
  painter.setPen(QPen(Qt::white, size * 0.02));
  painter.setBrush(QColor(0x43, 0xA0, 0x47));
  painter.drawEllipse(badge, r, r);
  QPen plus(Qt::white, size * 0.045, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(plus);
  // The plus reaches half the badge's radius each way from its centre, and the round caps add half
  // the pen's width to each end.
  painter.drawLine(badge + QPointF(-r * 0.5, 0), badge + QPointF(r * 0.5, 0));
  painter.drawLine(badge + QPointF(0, -r * 0.5), badge + QPointF(0, r * 0.5));
  return image;
}

}  // namespace facets::content
