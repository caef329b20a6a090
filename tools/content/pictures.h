// The shipped pictures: item pictures, card icons and the add button.
#pragma once

#include <QColor>
#include <QImage>

#include "emoji_font.h"
#include "vocabulary.h"

namespace facets::content {

inline constexpr int kPictureSize = 256;  // item pictures and the add button
inline constexpr int kIconSize = 256;     // card icons

// The item's thing on a rounded tile of the card's colour.
QImage itemPicture(const Item& item, const QColor& tile, const EmojiFont& emoji);

// The card's icon on a rounded tile of a deeper shade of its colour.
QImage cardIcon(const Card& card, const EmojiFont& emoji);

// The add button: a camera with a plus badge on a tile.
QImage addButtonPicture(const EmojiFont& emoji);

}  // namespace facets::content
