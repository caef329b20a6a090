// Pictures drawn by hand where no emoji shows exactly the word: a single
// leaf, a rag doll, an arm from shoulder to hand.
#pragma once

#include <array>
#include <string>

class QPainter;

namespace facets::content {

inline constexpr std::array kDrawings{"leaf", "doll", "arm"};

// Draws `name` (one of kDrawings) on a tile of `size` pixels.
void drawDrawing(QPainter& painter, int size, const std::string& name);

}  // namespace facets::content
