/*
 * Pins the JSON text in which saved items are stored and how tolerant its reader is. Writing is
 * compared character by character, in both the indented and the compact form; reading is checked
 * by a round trip and by hand-written text. A refused text must yield no list and fill in the
 * reason. Rotation stays a string in the JSON and becomes degrees separately.
 */
#include "core/pure/saved_items.h"

#include <gtest/gtest.h>

namespace facets {
namespace {

TEST(SavedItems, PrettyTextHasTheWrapperAndTheKeysInOrder) {
  const std::vector<MyClass> items = {{3, "1", "userImg_202015123456.jpg", "pen", "", "-90"}};
  EXPECT_EQ(JsonHelper::ToJson(items, true),
            "{\n"
            "    \"Items\": [\n"
            "        {\n"
            "            \"id\": 3,\n"
            "            \"tipo\": \"1\",\n"
            "            \"imagem\": \"userImg_202015123456.jpg\",\n"
            "            \"texto\": \"pen\",\n"
            "            \"audio\": \"\",\n"
            "            \"rotacao\": \"-90\"\n"
            "        }\n"
            "    ]\n"
            "}");
  EXPECT_EQ(JsonHelper::ToJson(items),
            R"({"Items":[{"id":3,"tipo":"1","imagem":"userImg_202015123456.jpg","texto":"pen","audio":"","rotacao":"-90"}]})");
}

TEST(SavedItems, ReadsWhatItWritesAndAnyWhitespace) {
  const std::vector<MyClass> items = {{0, "1", "a.jpg", "árvore", "userAudio_1", "0"},
                                      {27, "1", "b.png", "", "", "180"}};
  const auto back = JsonHelper::FromJson(JsonHelper::ToJson(items, true));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0].texto, "árvore");
  EXPECT_EQ((*back)[1].id, 27);
  EXPECT_EQ((*back)[1].rotacao, "180");
  // Keys may come in another order than the writer's, and the unknown key "x" is skipped.
  const auto tight = JsonHelper::FromJson(R"({"Items":[{"rotacao":"90","id":2,"imagem":"c.jpg"}],"x":1})");
  ASSERT_TRUE(tight);
  EXPECT_EQ((*tight)[0].id, 2);
  EXPECT_EQ((*tight)[0].imagem, "c.jpg");
  EXPECT_EQ((*tight)[0].audio, "");  // missing keys read as empty
}

TEST(SavedItems, TextThatIsNotAWrapperIsNotReadAndSaysWhy) {
  // Key names are case-sensitive, so "items" is no wrapper. The id 4294967296 is 2^32, which cut
  // to 32 bits would silently read as 0.
  const char* bad[] = {
      "",
      "not json",
      "[]",
      R"({"items":[]})",
      R"({"Items":{}})",
      R"({"Items":[3]})",
      R"({"Items":[{"id":"3"}]})",
      R"({"Items":[{"id":3.5}]})",
      R"({"Items":[{"id":4294967296}]})",
      R"({"Items":[{"texto":7}]})",
  };
  for (const char* text : bad) {
    std::string why;
    EXPECT_FALSE(JsonHelper::FromJson(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
  // A fraction of zero is still a whole number, so 3.0 passes where 3.5 above does not.
  const auto whole = JsonHelper::FromJson(R"({"Items":[{"id":3.0}]})");
  ASSERT_TRUE(whole);
  EXPECT_EQ((*whole)[0].id, 3);
}

TEST(SavedItems, RotationTextsThatAreNotWholeNumbersTurnNothing) {
  EXPECT_EQ(rotationDegrees("-90"), -90);
  EXPECT_EQ(rotationDegrees("180"), 180);
  // The whole text must be a number that fits: "90.0" does not count as 90.
  for (const char* t : {"", "ninety", "90.0", " 90", "99999999999"}) EXPECT_EQ(rotationDegrees(t), 0) << t;
}

}  // namespace
}  // namespace facets
