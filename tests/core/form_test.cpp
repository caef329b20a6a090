// URL-encoded forms: what the app sends and what the service accepts.
#include "core/pure/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace facets {
namespace {

// A space becomes "+", so a real plus sign has to be escaped as %2B. Escaping works on bytes: "ó"
// is two bytes in UTF-8 and gives %C3%B3. An empty name or a control character is encoded here,
// although decodeForm() refuses both.
TEST(EncodeFormTest, KeepsOrderAndEscapesAllButUnreservedBytes) {
  struct Case {
    FormFields fields;
    std::string expected;
  };
  for (const Case& c : {
           Case{{}, ""},
           Case{{{"myform_hash", "n7Vq2Lx9Ps"}, {"Email", "maria@novus.example"}},
                "myform_hash=n7Vq2Lx9Ps&Email=maria%40novus.example"},
           Case{{{"b", "2"}, {"a", "1"}, {"b", "3"}}, "b=2&a=1&b=3"},  // order and repeats kept
           Case{{{"k", "AZaz09-._~"}}, "k=AZaz09-._~"},
           Case{{{"k", "a b+c"}}, "k=a+b%2Bc"},
           Case{{{"k", "&=%/?#"}}, "k=%26%3D%25%2F%3F%23"},
           Case{{{"k", "relatório"}}, "k=relat%C3%B3rio"},
           Case{{{"k", ""}, {"", "v"}}, "k=&=v"},
           Case{{{"a b", "\n"}}, "a+b=%0A"},
       }) {
    EXPECT_EQ(encodeForm(c.fields), c.expected);
  }
}

// A field is split at its first "=", so "a=b=c" has the value "b=c". A raw "+" turns into a space
// while %2B stays a plus sign: "x+y%2By" reads as "x y+y".
TEST(DecodeFormTest, ReadsEscapesPlusSignsAndRepeatedNames) {
  struct Case {
    std::string body;
    FormFields expected;
  };
  for (const Case& c : {
           Case{"", {}},
           Case{"a=1&b=", {{"a", "1"}, {"b", ""}}},
           Case{"k=x+y%2By", {{"k", "x y+y"}}},
           Case{"%41=%c3%b3%C3%B3", {{"A", "óó"}}},  // either case of hex digit
           Case{"a=1&a=2", {{"a", "1"}, {"a", "2"}}},
           Case{"a=b=c", {{"a", "b=c"}}},
           Case{"e=ana%40x%40novus.example", {{"e", "ana@x@novus.example"}}},
       }) {
    std::string why;
    const auto fields = decodeForm(c.body, &why);
    ASSERT_TRUE(fields) << c.body << ": " << why;
    EXPECT_EQ(*fields, c.expected) << c.body;
  }
}

// One bad field refuses the whole body; nothing is returned for the good ones beside it. Control
// characters and UTF-8 are judged on the decoded bytes, so an escape cannot carry in what is
// refused raw.
TEST(DecodeFormTest, RefusesWhatAFormNeverCarries) {
  // Two bodies are given with their length: for the one with a raw NUL this is needed, as a plain
  // literal would end before it.
  for (const std::string& body : std::vector<std::string>{
           "&", "a=1&", "&a=1", "a=1&&b=2",                   // empty segments
           "a", "a=1&b", "=1",                                // no '=', empty name
           "a=%", "a=%4", "a=%G1", "a=%%41",                  // broken escapes
           "a=x y", std::string("a=\x01", 3), "a=\xC3\xB3",   // raw space, control, non-ASCII
           std::string("a=1\0", 4),                           // raw NUL
           "a=%00", "a=%0A", "a=%7F", "%09=1",                // controls once decoded
           "a=%C3", "a=%E2%82", "a=%C3%28", "a=%80",          // truncated or stray UTF-8
           "a=%C0%80", "a=%E0%80%80", "a=%ED%A0%80",          // overlong, surrogate
           "a=%F4%90%80%80", "a=%FF",                         // beyond U+10FFFF, never UTF-8
       }) {
    std::string why;
    EXPECT_FALSE(decodeForm(body, &why)) << body;
    // Each refusal also has to state a reason.
    EXPECT_FALSE(why.empty()) << body;
  }
}

TEST(DecodeFormTest, LimitsCountFieldsAndDecodedBytes) {
  // The limits are inclusive and apply after decoding: six times %41 takes 18 characters in the
  // body but counts as six bytes, and so do three "ó" of two bytes each.
  const FormLimits limits{.maxFields = 3, .maxKeyBytes = 4, .maxValueBytes = 6};
  struct Case {
    std::string body;
    bool accepted;
  };
  for (const Case& c : {
           Case{"a=1&b=2&c=3", true},
           Case{"a=1&b=2&c=3&d=4", false},
           Case{"abcd=1", true},
           Case{"abcde=1", false},
           Case{"a=%41%41%41%41%41%41", true},  // six bytes once decoded
           Case{"a=%41%41%41%41%41%41%41", false},
           Case{"a=%C3%B3%C3%B3%C3%B3", true},  // six bytes, three characters
           Case{"a=%C3%B3%C3%B3%C3%B3%C3%B3", false},
       }) {
    // The place for the reason may be null when the caller does not want it.
    EXPECT_EQ(decodeForm(c.body, nullptr, limits).has_value(), c.accepted) << c.body;
  }
}

// Holds only for fields that decodeForm() accepts: names that are not empty, valid UTF-8, no
// control characters, and sizes within the default limits.
TEST(FormRoundTripTest, DecodingTheEncodingGivesTheFields) {
  std::string printable;
  // Collects the 95 characters from space to "~"; 0x7F is left out because it is a control
  // character and would be refused.
  for (char c = 0x20; c < 0x7F; ++c) printable += c;
  for (const FormFields& fields : {
           FormFields{{"myform_hash", "QKZMWRTA4821"}, {"app_id", "1"}, {"Matricula", "NULL"},
                      {"Email", "joão+test@novus.example"}, {"WW_Feitas", "-3"}},
           FormFields{{printable.substr(0, 64), printable}},
           FormFields{{"k", "São Paulo 😀 ü"}, {"k", ""}},
       }) {
    const auto decoded = decodeForm(encodeForm(fields));
    ASSERT_TRUE(decoded) << encodeForm(fields);
    EXPECT_EQ(*decoded, fields);
  }
}

}  // namespace
}  // namespace facets
