#include "core/pure/text.h"

#include <gtest/gtest.h>

namespace facets {
namespace {

TEST(Text, LengthCountsCharactersNotBytes) {
  struct Case {
    std::string utf8;
    std::size_t chars;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"ção", 3},                 // two 2-byte characters
      {"€uro", 4},                // one 3-byte character
      {"a\xF0\x9F\x98\x80z", 3},  // a 4-byte character (emoji)
      {"\xC3", 1},                // a lead byte cut off at the end
      {"\x80\x80", 2},            // stray continuation bytes count one each
      {"\xE2\x82" "A", 3},        // a cut 3-byte character, then A
  };
  for (const auto& c : cases) EXPECT_EQ(text::length(c.utf8), c.chars) << '"' << c.utf8 << '"';
}

TEST(Text, MidAndLeftCutOnCharacterBoundaries) {
  const std::string s = "açúcar😀!";
  EXPECT_EQ(text::mid(s, 1, 3), "çúc");
  EXPECT_EQ(text::mid(s, 6, 1), "😀");
  EXPECT_EQ(text::mid(s, 5, 100), "r😀!");
  EXPECT_EQ(text::mid(s, 8, 2), "");
  EXPECT_EQ(text::mid(s, 50, 2), "");
  EXPECT_EQ(text::left(s, 2), "aç");
  EXPECT_EQ(text::left(s, 0), "");
}

TEST(Text, AbsentTextHasNoLengthAndReadsAsEmpty) {
  const Text absent;
  const Text empty = "";
  const Text name = "João";
  EXPECT_EQ(text::length(absent), 0u);
  EXPECT_EQ(text::length(empty), 0u);
  EXPECT_EQ(text::length(name), 4u);
  EXPECT_EQ(text::orEmpty(absent), "");
  EXPECT_EQ(text::orEmpty(name), "João");
  EXPECT_NE(absent, empty);
}

}  // namespace
}  // namespace facets
