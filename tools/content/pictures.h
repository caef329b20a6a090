// The shipped pictures: item pictures, card icons and the add button.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include "emoji_font.h"
#include "vocabulary.h"

namespace facets::content {

inline constexpr int kPictureSize = 256;  // item pictures and the add button
inline constexpr int kIconSize = 256;     // card icons

// Drawing helpers the pictures share.
QImage blank(int size);
void antialias(QPainter& painter);
// A rounded tile with a soft drop shadow, filling the picture.
void paintTile(QPainter& painter, int size, const QColor& color);
// The box an emoji or drawing fills on a tile: centred, a little above the shadow.
QRect contentBox(int size, qreal fraction);
// Comfortaa Bold; throws when the font is not installed.
QFont roundedFont(int pixelSize);

// The item's thing on a rounded tile of the card's colour.
QImage itemPicture(const Item& item, const QColor& tile, const EmojiFont& emoji);

// The card's icon on a rounded tile of a deeper shade of its colour.
QImage cardIcon(const Card& card, const EmojiFont& emoji);

// The add button: a camera with a plus badge on a tile.
QImage addButtonPicture(const EmojiFont& emoji);

}  // namespace facets::content
