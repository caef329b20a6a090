// The account check answer: the refusal length and the accepted account.
#include "core/pure/account_answer.h"

#include <gtest/gtest.h>

namespace facets {
namespace {

// Exactly 25 characters make a refusal; 24 and 26 do not. Characters are counted, not UTF-8 bytes,
// and the content plays no part, so even a JSON object of that length is a refusal.
TEST(AccountAnswerTest, TheRefusalLengthCountsCharacters) {
  struct Case {
    const char* text;
    bool refusal;
  };
  for (const Case& c : {
           Case{"abcdefghijklmnopqrstuvwx", false},    // 24
           Case{"abcdefghijklmnopqrstuvwxy", true},    // 25
           Case{"abcdefghijklmnopqrstuvwxyz", false},  // 26
           Case{"joão.conceição@escola.com", true},    // 25 characters, 28 bytes
           Case{"{\"erro\":\"nao encontrado\"}", true},  // any content
           Case{"", false},
       }) {
    EXPECT_EQ(hasRefusalLength(c.text), c.refusal) << c.text;
  }
}

TEST(AccountAnswerTest, ReadsTheTextKeysOfAnObject) {
  const auto a = readAccountAnswer(
      R"({"name":"Ana","full_name":"Ana Beatriz Souza","course_name":"Kids 2","email":"ana.souza@novus.example","id":7})");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, "Ana");
  EXPECT_EQ(a->full_name, "Ana Beatriz Souza");
  EXPECT_EQ(a->course_name, "Kids 2");
  EXPECT_EQ(a->email, "ana.souza@novus.example");

  // A missing key and a value of another type both end as an empty text, so a caller cannot tell
  // them apart.
  const auto partial = readAccountAnswer(R"({"name":12,"course_name":null})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->name, "");  // not text: read as empty
  EXPECT_EQ(partial->full_name, "");
}

// Being valid JSON is not enough: lists, texts and null are turned down just like a cut-off object
// or plain words.
TEST(AccountAnswerTest, ABodyThatIsNotAnObjectIsNoAnswer) {
  for (const char* body : {"", "[]", "[{\"name\":\"Ana\"}]", "\"Ana\"", "{\"name\":", "Login Failed", "null"})
    EXPECT_FALSE(readAccountAnswer(body)) << body;
}

}  // namespace
}  // namespace facets
