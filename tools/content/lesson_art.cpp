#include "lesson_art.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace facets::content {
namespace {

void antialias(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QImage blank(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QFont rounded(int pixelSize) {
  QFont font(QStringLiteral("Comfortaa"));
  font.setWeight(QFont::Bold);
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoFontMerging);
  if (QFontInfo(font).family() != font.family())
    throw std::runtime_error("the font \"Comfortaa\" is not installed (fonts-comfortaa)");
  return font;
}

void drawEmoji(QPainter& painter, const EmojiFont& emoji, const char* e, QPointF centre, double side) {
  const QImage g = emoji.glyph(QString::fromUtf8(e));
  drawFitted(painter, g, QRect(int(centre.x() - side / 2), int(centre.y() - side / 2), int(side), int(side)));
}

// A postage stamp's outline: a rounded square whose edge is bitten by holes.
QPainterPath stampEdge(const QRectF& r, int holesPerSide) {
  QPainterPath body;
  body.addRoundedRect(r, r.width() * 0.06, r.width() * 0.06);
  QPainterPath holes;
  const double step = r.width() / holesPerSide, radius = step * 0.28;
  for (int k = 0; k <= holesPerSide; ++k) {
    const double t = r.left() + k * step;
    const double u = r.top() + k * step;
    for (QPointF c : {QPointF(t, r.top()), QPointF(t, r.bottom()), QPointF(r.left(), u), QPointF(r.right(), u)})
      holes.addEllipse(c, radius, radius);
  }
  return body.subtracted(holes);
}

}  // namespace

const std::vector<CarouselPicture>& carouselPictures() {
  static const std::vector<CarouselPicture> pictures = {
      {"🦁", "lion", false},     {"🐙", "octopus", false}, {"✏️", "pencil", true},    {"🌋", "volcano", false},
      {"🚀", "rocket", false},   {"📚", "books", true},    {"📏", "ruler", true},     {"🖍️", "crayon", true},
      {"✂️", "scissors", true},  {"🛁", "bathtub", false}, {"📓", "notebook", true},  {"🐋", "whale", false},
      {"🖊️", "pen", true},       {"📐", "set square", true}, {"👑", "crown", false},  {"🦖", "dinosaur", false},
      {"🛸", "flying saucer", false}, {"🏰", "castle", false}, {"🧮", "abacus", true}, {"🖌️", "paintbrush", true},
      {"🎒", "school bag", true}, {"🐪", "camel", false},   {"🌵", "cactus", false},
  };
  return pictures;
}

const std::vector<Scene>& lessonScenes() {
  static const std::vector<Scene> scenes = {
      // Part A: Amira's day.
      {"amira", "#FFE8B8", "#FFC98A", "#E8B36A",
       {{"⛺", 0.18, 0.58, 0.26}, {"⛺", 0.36, 0.52, 0.16}, {"👧", 0.58, 0.62, 0.30}, {"⚽", 0.80, 0.78, 0.14},
        {"🎨", 0.82, 0.34, 0.16}, {"☀️", 0.12, 0.16, 0.16}, {"👪", 0.36, 0.82, 0.14}}},
      // Part C: a green school.
      {"school", "#CFEFFF", "#9EDBFF", "#8FD67A",
       {{"🏫", 0.45, 0.50, 0.38}, {"🌳", 0.14, 0.58, 0.24}, {"🌳", 0.80, 0.60, 0.20}, {"☀️", 0.86, 0.14, 0.16},
        {"📚", 0.22, 0.86, 0.12}, {"🍎", 0.68, 0.86, 0.10}, {"⚡", 0.60, 0.16, 0.10}}},
      // Part D: Omar's story.
      {"story1", "#FFD3A6", "#FFF1C9", "#E8C27A",
       {{"🌅", 0.50, 0.30, 0.34}, {"⛺", 0.22, 0.66, 0.22}, {"⛺", 0.78, 0.68, 0.20}, {"👦", 0.50, 0.72, 0.24}}},
      {"story2", "#D5F1FF", "#BDE7FF", "#E8C27A",
       {{"👩", 0.34, 0.58, 0.30}, {"👦", 0.62, 0.64, 0.24}, {"💧", 0.82, 0.40, 0.12}, {"🪣", 0.78, 0.78, 0.14},
        {"☀️", 0.12, 0.15, 0.14}}},
      {"story3", "#E6F7D9", "#C8F0B0", "#8FD67A",
       {{"🏫", 0.24, 0.46, 0.30}, {"🧑‍🏫", 0.54, 0.56, 0.24}, {"👦", 0.72, 0.72, 0.18}, {"👧", 0.88, 0.72, 0.18},
        {"🔤", 0.60, 0.20, 0.14}}},
      {"story4", "#2B3A75", "#6A5ACD", "",
       {{"🌙", 0.14, 0.16, 0.14}, {"⭐", 0.34, 0.12, 0.08}, {"⭐", 0.86, 0.20, 0.08}, {"👦", 0.26, 0.66, 0.28},
        {"🖼️", 0.62, 0.52, 0.34}, {"🌍", 0.62, 0.52, 0.18}, {"🖍️", 0.88, 0.80, 0.12}}},
  };
  return scenes;
}

QImage carouselPicture(const CarouselPicture& p, const EmojiFont& emoji) {
  const int s = kCarouselSize;
  QImage image = blank(s, s);
  QPainter painter(&image);
  antialias(painter);
  const QRectF card(s * 0.04, s * 0.04, s * 0.92, s * 0.90);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 40));
  painter.drawRoundedRect(card.translated(0, s * 0.025), s * 0.12, s * 0.12);
  QLinearGradient fill(card.topLeft(), card.bottomLeft());
  fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  fill.setColorAt(1, QColor(0xEE, 0xF6, 0xFF));
  painter.setBrush(fill);
  painter.setPen(QPen(QColor(0x3A, 0x86, 0xFF), s * 0.02));
  painter.drawRoundedRect(card, s * 0.12, s * 0.12);
  drawEmoji(painter, emoji, p.emoji, QPointF(s / 2.0, s * 0.42), s * 0.52);
  painter.setFont(rounded(int(s * 0.10)));
  painter.setPen(QColor(0x2B, 0x2D, 0x42));
  painter.drawText(QRectF(card.left(), s * 0.74, card.width(), s * 0.16), Qt::AlignCenter, QString::fromUtf8(p.word));
  return image;
}

QImage carouselMask(const EmojiFont& emoji) {
  const int s = kCarouselSize;
  QImage image = blank(s, s);
  QPainter painter(&image);
  antialias(painter);
  const QRectF card(s * 0.04, s * 0.04, s * 0.92, s * 0.90);
  painter.setPen(QPen(QColor(0x5C, 0xC3, 0x5C), s * 0.035));
  painter.setBrush(QColor(0x5C, 0xC3, 0x5C, 120));
  painter.drawRoundedRect(card, s * 0.12, s * 0.12);
  drawEmoji(painter, emoji, "✅", QPointF(s / 2.0, s * 0.46), s * 0.44);
  drawEmoji(painter, emoji, "⭐", QPointF(s * 0.80, s * 0.18), s * 0.20);
  return image;
}

QImage stamp(int k, bool won, const EmojiFont& emoji) {
  static const QColor colors[4] = {QColor(0xFF, 0x6B, 0x6B), QColor(0x3A, 0x86, 0xFF), QColor(0x2E, 0xC4, 0xB6),
                                   QColor(0x8E, 0x6C, 0xEF)};
  static const char* pictures[4] = {"📖", "🖼️", "🏫", "🧩"};
  const int s = kStampSize;
  QImage image = blank(s, s);
  QPainter painter(&image);
  antialias(painter);
  const QRectF r(s * 0.08, s * 0.08, s * 0.84, s * 0.84);
  const QPainterPath edge = stampEdge(r, 9);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, won ? 45 : 20));
  painter.drawPath(edge.translated(0, s * 0.02));
  painter.setBrush(won ? QColor(Qt::white) : QColor(0xF1, 0xF2, 0xF7));
  painter.drawPath(edge);
  const QRectF inner = r.adjusted(s * 0.07, s * 0.07, -s * 0.07, -s * 0.07);
  if (won) {
    QLinearGradient fill(inner.topLeft(), inner.bottomRight());
    fill.setColorAt(0, colors[k].lighter(125));
    fill.setColorAt(1, colors[k]);
    painter.setBrush(fill);
    painter.drawRoundedRect(inner, s * 0.05, s * 0.05);
    drawEmoji(painter, emoji, pictures[k], QPointF(s / 2.0, s * 0.44), s * 0.42);
  } else {
    QPen dash(QColor(0xB8, 0xBC, 0xCF), s * 0.02, Qt::DashLine);
    painter.setPen(dash);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inner, s * 0.05, s * 0.05);
    painter.setFont(rounded(int(s * 0.30)));
    painter.setPen(QColor(0xB8, 0xBC, 0xCF));
    painter.drawText(QRectF(inner.left(), s * 0.22, inner.width(), s * 0.36), Qt::AlignCenter, QStringLiteral("?"));
  }
  return image;
}

QImage alertOverlay(const EmojiFont& emoji) {
  const int w = 640, h = 360;
  QImage image = blank(w, h);
  QPainter painter(&image);
  antialias(painter);
  // A red glow that is strongest at the edge and clear in the middle.
  for (int band = 0; band < 24; ++band) {
    const double t = band / 24.0;
    painter.setPen(QPen(QColor(0xFF, 0x4D, 0x4D, int(150 * (1 - t) * (1 - t))), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(band * 2 + 1, band * 2 + 1, w - band * 4 - 2, h - band * 4 - 2), 30, 30);
  }
  const QRectF bubble(w * 0.30, h * 0.34, w * 0.40, h * 0.32);
  painter.setPen(QPen(QColor(0xFF, 0x6B, 0x6B), 4));
  painter.setBrush(QColor(255, 255, 255, 235));
  painter.drawRoundedRect(bubble, 28, 28);
  drawEmoji(painter, emoji, "🤔", QPointF(bubble.left() + bubble.height() * 0.5, bubble.center().y()), bubble.height() * 0.66);
  painter.setFont(rounded(30));
  painter.setPen(QColor(0xE5, 0x39, 0x35));
  painter.drawText(bubble.adjusted(bubble.height() * 0.9, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Try again!"));
  return image;
}

QImage scenePicture(const Scene& scene, int width, int height, const EmojiFont& emoji, double time) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  antialias(painter);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, QColor(QString::fromLatin1(scene.top)));
  sky.setColorAt(1, QColor(QString::fromLatin1(scene.bottom)));
  painter.fillRect(image.rect(), sky);
  if (*scene.ground) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QString::fromLatin1(scene.ground)));
    painter.drawEllipse(QRectF(-width * 0.3, height * 0.66, width * 1.6, height * 1.2));
  }
  int n = 0;
  for (const Sprite& s : scene.sprites) {
    // A gentle bob, each sprite in its own phase: still at time 0.
    const double bob = std::sin(time * 2.4 + n * 1.3) * height * 0.012 * (time > 0);
    drawEmoji(painter, emoji, s.emoji, QPointF(s.x * width, s.y * height + bob), s.size * std::min(width, height) * 1.6);
    ++n;
  }
  return image;
}

}  // namespace facets::content
