#pragma once
// Texts that may be absent, and lengths and substrings counted in characters
// (Unicode code points), never in UTF-8 bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace facets {

// A text that may be absent: std::nullopt is "no text at all", distinct from "".
using Text = std::optional<std::string>;

namespace text {

// Number of characters of a UTF-8 text; a malformed byte counts as one.
std::size_t length(std::string_view utf8);
inline std::size_t length(const std::string& utf8) { return length(std::string_view(utf8)); }
inline std::size_t length(const char* utf8) { return length(std::string_view(utf8)); }
// The `count` characters from character `start` on (fewer at the end).
std::string mid(std::string_view utf8, std::size_t start, std::size_t count);
// The first `count` characters.
inline std::string left(std::string_view utf8, std::size_t count) { return mid(utf8, 0, count); }
// Length of a text that may be absent (0 when absent).
inline std::size_t length(const Text& t) { return t ? length(*t) : 0; }
// The text, or "" when absent.
inline const std::string& orEmpty(const Text& t) {
  static const std::string empty;
  return t ? *t : empty;
}

}  // namespace text
}  // namespace facets
