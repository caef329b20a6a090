/*
 * Reads the vocabulary's JSON into cards and refuses anything the later drawing and speaking could
 * not use. Control descends from the document to each card, its icon and items, and their
 * pictures, and each level hands down a description of its place for error messages. The first
 * fault throws, so a caller gets either the complete list or none of it. Names become file names,
 * so they are checked for their characters and for repeats.
 */
#include "vocabulary.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "drawings.h"

namespace facets::content {
namespace {

using nlohmann::json;

// These are the names shapePath in pictures.cpp can draw; keep the two in step.
constexpr std::array kShapes{"circle", "square",  "triangle", "rectangle", "oval",
                             "diamond", "star",   "heart",    "pentagon",  "hexagon"};

// Being marked as never returning lets callers go on below a failed check as if the value were
// good, with no return of their own.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// The tests run in this order because reading a missing entry, or one of another type, as a string
// would be an error of its own.
std::string text(const json& object, const char* key, const std::string& where) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string() || it->get<std::string>().empty())
    fail(where, std::string("needs a non-empty string \"") + key + "\"");
  return it->get<std::string>();
}

// Allowing only a-z, 0-9 and the underscore rules out slashes and dots, so a name cannot lead out
// of the folder it is joined to.
bool isSafeName(const std::string& name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
         });
}

bool isColor(const std::string& s) {
  // The cast matters: isxdigit is undefined for negative values, which a plain char can hold for
  // non-ASCII bytes.
  return s.size() == 7 && s[0] == '#' &&
         std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The object's "name": the base name of its files.
std::string fileName(const json& object, const std::string& where) {
  std::string name = text(object, "name", where);
  if (!isSafeName(name)) fail(where, "name \"" + name + "\" is not a plain lower-case file name");
  return name;
}

// Stricter than QColor, which would also take names such as "red".
std::string color(const json& object, const char* key, const std::string& where) {
  std::string c = text(object, key, where);
  if (!isColor(c)) fail(where, std::string("\"") + key + "\" is not a #RRGGBB colour");
  return c;
}

Picture readPicture(const json& item, const std::string& where) {
  Picture p;
  // An emoji beside a calendar belongs to the calendar page and is not counted as a kind. Calendar
  // with emoji therefore counts 1 and passes, emoji with shape counts 2 and fails, and an object
  // with none of the keys counts 0 and fails as well.
  const int kinds = int(item.contains("emoji") && !item.contains("calendar")) + int(item.contains("swatch")) +
                    int(item.contains("numeral")) + int(item.contains("shape")) + int(item.contains("calendar")) +
                    int(item.contains("drawing"));
  if (kinds != 1) fail(where, "needs exactly one of emoji, swatch, numeral, shape, calendar, drawing");
  if (item.contains("swatch")) {
    p.kind = Picture::Kind::Swatch;
    p.color = color(item, "swatch", where);
  } else if (item.contains("numeral")) {
    p.kind = Picture::Kind::Numeral;
    // The type is tested before the value is read, so 3.0 or "3" is refused rather than converted.
    if (!item["numeral"].is_number_integer() || item["numeral"].get<int>() < 0 || item["numeral"].get<int>() > 20)
      fail(where, "\"numeral\" must be a whole number from 0 to 20");
    p.numeral = item["numeral"].get<int>();
  } else if (item.contains("shape")) {
    p.kind = Picture::Kind::Shape;
    p.shape = text(item, "shape", where);
    if (std::find(kShapes.begin(), kShapes.end(), p.shape) == kShapes.end()) fail(where, "unknown shape " + p.shape);
    p.color = color(item, "color", where);
  } else if (item.contains("drawing")) {
    p.kind = Picture::Kind::Drawing;
    p.drawing = text(item, "drawing", where);
    if (std::find(kDrawings.begin(), kDrawings.end(), p.drawing) == kDrawings.end())
      fail(where, "unknown drawing " + p.drawing);
  } else if (item.contains("calendar")) {
    p.kind = Picture::Kind::Calendar;
    p.calendar = text(item, "calendar", where);
    // Leaving the emoji empty is meaningful: drawCalendar then fills the page with the words.
    if (item.contains("emoji")) p.emoji = text(item, "emoji", where);
  } else {
    p.kind = Picture::Kind::Emoji;
    p.emoji = text(item, "emoji", where);
  }
  return p;
}

Item readItem(const json& item, const std::string& where) {
  if (!item.is_object()) fail(where, "is not an object");
  Item out;
  out.word = text(item, "word", where);
  out.name = fileName(item, where);
  // The spoken text defaults to the written word. A "say" that is present but empty is an error,
  // not a fallback.
  out.say = item.contains("say") ? text(item, "say", where) : out.word;
  out.picture = readPicture(item, where);
  return out;
}

Card readCard(const json& card, const std::string& where) {
  if (!card.is_object()) fail(where, "is not an object");
  Card out;
  out.title = text(card, "title", where);
  out.name = fileName(card, where);
  const auto icon = card.find("icon");
  if (icon == card.end() || !icon->is_object()) fail(where, "needs an object \"icon\"");
  out.icon = readPicture(*icon, where + " icon");
  out.tile = color(card, "tile", where);
  const auto items = card.find("items");
  if (items == card.end() || !items->is_array()) fail(where, "needs an array \"items\"");
  // Positions in messages count from 0, so the first item of the third card is "card 2 item 0". An
  // empty array is accepted and gives a card without items.
  for (std::size_t i = 0; i < items->size(); ++i)
    out.items.push_back(readItem((*items)[i], where + " item " + std::to_string(i)));
  return out;
}

}  // namespace

std::vector<Card> readVocabulary(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  const json doc = json::parse(in);  // throws with the position of a syntax error
  // find also returns the end for a document that is not an object, so a top-level array gets the
  // same message as a missing key.
  const auto cards = doc.find("cards");
  if (cards == doc.end() || !cards->is_array()) fail(path, "needs an array \"cards\"");

  std::vector<Card> out;
  // The item names start with the add button's, since its picture goes into the same folder as
  // theirs. Icons have a folder of their own, so a card and an item may share a name.
  std::set<std::string> pictures{kAddButtonPicture}, icons;
  for (std::size_t c = 0; c < cards->size(); ++c) {
    Card card = readCard((*cards)[c], "card " + std::to_string(c));
    if (!icons.insert(card.name).second) fail("card " + std::to_string(c), "repeats the name " + card.name);
    // One set serves all cards: the same item name in two cards would make the later picture and
    // sound overwrite the earlier ones.
    for (const Item& item : card.items)
      if (!pictures.insert(item.name).second) fail(card.title, "repeats the item name " + item.name);
    // The move comes last because the checks above still read the card's name, title and items.
    out.push_back(std::move(card));
  }
  return out;
}

}  // namespace facets::content
