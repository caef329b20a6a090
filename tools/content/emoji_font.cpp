#include "emoji_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QPainter>
#include <QTextLayout>
#include <stdexcept>

namespace facets::content {
namespace {

// The font's bitmaps are drawn for this many pixels per em (136 x 128 images).
constexpr int kEmojiPixelSize = 109;
constexpr int kMargin = 32;

// The smallest rectangle holding every pixel that is not fully transparent.
QRect inkBounds(const QImage& image) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

EmojiFont::EmojiFont() : font_(QStringLiteral("Noto Color Emoji")) {
  font_.setPixelSize(kEmojiPixelSize);
  font_.setStyleStrategy(QFont::NoFontMerging);
  if (QFontInfo(font_).family() != font_.family())
    throw std::runtime_error("the font \"Noto Color Emoji\" is not installed (fonts-noto-color-emoji)");
}

void EmojiFont::checkLine(const QString& line) const {
  QTextLayout layout(line, font_);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  bool drawn = false;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    if (run.rawFont().familyName() != font_.family())
      throw std::runtime_error("\"" + line.toStdString() + "\" is not drawn from the emoji font");
    for (quint32 index : run.glyphIndexes()) {
      if (index == 0) throw std::runtime_error("the emoji font has no glyph for \"" + line.toStdString() + "\"");
      drawn = true;
    }
  }
  if (!drawn) throw std::runtime_error("\"" + line.toStdString() + "\" has no glyphs");
}

QImage EmojiFont::glyph(const QString& emoji) const {
  const QStringList lines = emoji.split(u'\n');
  for (const QString& line : lines) checkLine(line);

  // Room for the text and a margin, so that no ink is cut off at the edge.
  const QSize text = QFontMetrics(font_).boundingRect(QRect(), Qt::AlignCenter, emoji).size();
  QImage canvas(text.width() + 2 * kMargin, text.height() + 2 * kMargin, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setFont(font_);
    painter.drawText(canvas.rect(), Qt::AlignCenter, emoji);
  }
  const QRect ink = inkBounds(canvas);
  if (ink.isEmpty()) throw std::runtime_error("\"" + emoji.toStdString() + "\" draws nothing");
  if (!canvas.rect().adjusted(1, 1, -1, -1).contains(ink))
    throw std::runtime_error("\"" + emoji.toStdString() + "\" is cut off at the edge");
  return canvas.copy(ink);
}

void drawFitted(QPainter& painter, const QImage& image, const QRect& box) {
  const QSize size = image.size().scaled(box.size(), Qt::KeepAspectRatio);
  const QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QPoint at(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2);
  painter.drawImage(at, scaled);
}

}  // namespace facets::content
