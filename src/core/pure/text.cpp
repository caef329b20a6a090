/*
 * Counts and cuts UTF-8 text by stepping from one character start to the next with charBytes(),
 * which both functions share so that their positions agree.
 */
#include "core/pure/text.h"

namespace facets::text {
namespace {

// Length in bytes of the character that starts at `s[i]`.
std::size_t charBytes(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = 1;
  if (c >= 0xF0 && c < 0xF8) n = 4;
  else if (c >= 0xE0) n = c < 0xF0 ? 3 : 1;
  else if (c >= 0xC0) n = 2;
  // A sequence cut off by the end counts as one byte, so no step passes s.size().
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

}  // namespace

std::size_t length(std::string_view s) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); i += charBytes(s, i)) ++chars;
  return chars;
}

std::string mid(std::string_view s, std::size_t start, std::size_t count) {
  std::size_t i = 0, ch = 0;
  while (i < s.size() && ch < start) {
    i += charBytes(s, i);
    ++ch;
  }
  // A start beyond the text leaves `from` at s.size(), which substr accepts, giving "".
  const std::size_t from = i;
  std::size_t taken = 0;
  while (i < s.size() && taken < count) {
    i += charBytes(s, i);
    ++taken;
  }
  return std::string(s.substr(from, i - from));
}

}  // namespace facets::text
