// Emoji glyphs from the colour emoji font, at the font's own bitmap size.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

namespace facets::content {

class EmojiFont {
 public:
  // Throws std::runtime_error when the font is not installed.
  EmojiFont();

  // The glyphs of `emoji` (one emoji, a joined sequence, or lines of them
  // separated by '\n'), cropped to their visible pixels. Throws when the font
  // has no glyph for one of them, so a missing emoji never shows as a box.
  QImage glyph(const QString& emoji) const;

 private:
  void checkLine(const QString& line) const;

  QFont font_;
};

// Draws `image` scaled smoothly to fit `box` (keeping its shape), centred,
// at whole-pixel positions.
void drawFitted(QPainter& painter, const QImage& image, const QRect& box);

}  // namespace facets::content
