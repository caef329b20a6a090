// The pictures the AR scenes wear as textures: the day signs, the football
// pitch and ball, the chess board, the painting on the easel, the sparkle of
// clean dishes, the sky of the first week page and the stickers of the
// flying school things.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "emoji_font.h"

namespace facets::content {

struct Texture {
  std::string name;  // file base name in content/ar
  QImage image;
};

std::vector<Texture> arTextures(const EmojiFont& emoji);

}  // namespace facets::content
