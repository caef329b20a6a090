// The tool's input: the cards, their items and how each item's picture is made.
#pragma once

#include <string>
#include <vector>

namespace facets::content {

// How an item's picture is made: one emoji, or a drawing where no emoji
// shows the thing (a colour swatch, a numeral, a shape, a calendar page, a
// drawing of its own).
struct Picture {
  enum class Kind { Emoji, Swatch, Numeral, Shape, Calendar, Drawing };
  Kind kind = Kind::Emoji;
  std::string emoji;     // Emoji (lines of them joined by '\n'); on a Calendar page, optional
  std::string color;     // Swatch and Shape, "#RRGGBB"
  int numeral = 0;       // Numeral
  std::string shape;     // Shape: circle, square, triangle, ...
  std::string calendar;  // Calendar: the page's words, e.g. "MON" or "SAT SUN"
  std::string drawing;   // Drawing: one of kDrawings (drawings.h)
};

struct Item {
  std::string word;  // shown under the picture
  std::string name;  // base name of its picture and sound files
  std::string say;   // what the voice reads; the word unless told
  Picture picture;
};

struct Card {
  std::string title;
  std::string name;  // base name of its icon file
  Picture icon;
  std::string tile;  // tile colour, "#RRGGBB"
  std::vector<Item> items;
};

// Name of the add button's picture among the item pictures.
inline constexpr const char* kAddButtonPicture = "mycard_img";

// Reads and checks the vocabulary file; throws std::runtime_error naming
// the first fault (bad shape, unsafe or repeated name, unknown shape).
std::vector<Card> readVocabulary(const std::string& path);

}  // namespace facets::content
