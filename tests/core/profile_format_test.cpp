/*
 * Tests writing and reading of the binary profile record against a second encoder kept in the test
 * itself. Bytes emits single fields, Parts holds a stream cut into sections, and sampleParts fills
 * those sections from the shared sample record, so a case can alter one section before join()
 * assembles the stream. The writer is compared byte for byte and through round trips. The reader
 * is also given streams in other orders and id schemes, every truncation, and a table of malformed
 * streams whose reported reason is checked.
 */
#include "core/pure/profile_format.h"

#include <gtest/gtest.h>

#include "core/profile_sample.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <vector>

namespace facets {
namespace {

// ---- the record stream written out from the file format, not from the writer ----

class Bytes {
 public:
  // The cast keeps the low byte only. Returning *this here and in the other writers lets a whole
  // record be written as one chain.
  Bytes& u8(int b) {
    s_.push_back(static_cast<char>(b));
    return *this;
  }
  // Writes the lowest byte first, whatever the byte order of the host. The shift works on the
  // unsigned value, so negative numbers come out as their two's complement: -1 gives ff ff ff ff,
  // and 50 gives 32 00 00 00.
  Bytes& i32(std::int32_t v) {
    for (int k = 0; k < 4; ++k) u8(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF));
    return *this;
  }
  // Length in bytes, 7 bits per byte, low group first, then the bytes.
  Bytes& text(std::string_view t) {
    std::size_t n = t.size();
    // The high bit means that another group follows, so it is set on all groups but the last. A
    // length below 0x80 skips the loop, which makes an empty text the single byte 0.
    for (; n >= 0x80; n >>= 7) u8(static_cast<int>(0x80 | (n & 0x7F)));
    u8(static_cast<int>(n));
    return raw(t);
  }
  // Adds bytes without a length in front, so a malformed case can supply its own length prefix.
  Bytes& raw(std::string_view t) {
    s_.append(t);
    return *this;
  }
  // The conversion is implicit so that a chain can initialise a std::string member of Parts or be
  // pushed into its vectors directly.
  operator std::string() const { return s_; }

 private:
  std::string s_;
};

// The kind decides three things in sampleParts: the binary type byte, whether a primitive type
// byte follows, and how the value is encoded.
enum Kind { T, I, B };  // text, 32-bit integer, boolean

struct Member {
  std::string name;
  Kind kind;
};

// The 50 members in stored order.
const std::vector<Member>& members() {
  static const std::vector<Member> list = [] {
    std::vector<Member> m = {
        {"matricula", T}, {"email", T},          {"localidade", I}, {"ww_selo1", B},  {"ww_selo2", B},
        {"ww_selo3", B},  {"ww_selo4", B},       {"my_photo", T},   {"ultima_rotacao", I},
        {"PlayerCards_Array", T}, {"ww_feitas", I}, {"ww_total", I}, {"ww_tempoA", I}, {"ww_tempoB", I},
        {"ww_tempoC", I}, {"ww_tempoD", I},      {"ar_feitas", I},  {"ar_total", I},  {"ar_tempoA", I},
        {"ar_tempoB", I}, {"mv_feitas", I},      {"mv_total", I},
    };
    // The 22 names above, 26 letters and the two double-letter names make 50, the count that
    // classHead declares and storedOrder() relies on.
    for (char c = 'A'; c <= 'Z'; ++c) m.push_back({std::string("mv_tempo") + c, I});
    m.push_back({"mv_tempoAA", I});
    m.push_back({"mv_tempoAB", I});
    return m;
  }();
  return list;
}

// A stream in parts, so that a case can spoil one of them.
struct Parts {
  // Record type 0, root id 1, header id -1, then version 1 and 0. The root id has to equal the
  // object id in classHead.
  std::string header = Bytes().u8(0).i32(1).i32(-1).i32(1).i32(0);
  // Id 2 is repeated in classLibrary, and the two must agree. The library name itself is not
  // compared by the reader.
  std::string library = Bytes().u8(12).i32(2).text("Some.Library, Version=1.0.0.0");
  // Object id 1 is the root named in the header, and 50 is the member count, which must match the
  // number of names that follow.
  std::string classHead = Bytes().u8(5).i32(1).text("FunctionsClass+PlayerData").i32(50);
  std::vector<std::string> names;  // in stream order
  // One byte for each member in stream order: 1 for a string, 0 for a primitive.
  std::string binaryTypes;
  // Texts have no byte here, so the index is not the member's index: primitiveTypes[0] belongs to
  // localidade, which is member 2. The byte is 1 for a boolean and 8 for a 32-bit integer.
  std::string primitiveTypes;
  std::string classLibrary = Bytes().i32(2);
  std::vector<std::string> values;  // in stream order
  std::string end = Bytes().u8(11);

  // The order is fixed by the format: all names, all binary types, all primitive types, the
  // library id, and only then the values.
  std::string join() const {
    std::string s = header + library + classHead;
    for (const auto& n : names) s += n;
    s += binaryTypes + primitiveTypes + classLibrary;
    for (const auto& v : values) s += v;
    return s + end;
  }
};

using test::sampleRecord;

// The sample's values by member, in stored order: an integer or boolean
// as a number, a text as itself or absent.
struct Value {
  // In sampleValues, {p.email} sets the text and leaves number at 0, while {{}, p.localidade}
  // leaves the text absent. Which of the two counts is decided by the member's kind.
  Text text;
  std::int32_t number = 0;
};
std::vector<Value> sampleValues() {
  const PlayerData p = sampleRecord();
  std::vector<Value> v = {
      {p.matricula},      {p.email},         {{}, p.localidade}, {{}, p.ww_selo1}, {{}, p.ww_selo2},
      {{}, p.ww_selo3},   {{}, p.ww_selo4},  {p.my_photo},       {{}, p.ultima_rotacao},
      {p.PlayerCards_Array}, {{}, p.ww_feitas}, {{}, p.ww_total}, {{}, p.ww_tempoA}, {{}, p.ww_tempoB},
      {{}, p.ww_tempoC},  {{}, p.ww_tempoD}, {{}, p.ar_feitas},  {{}, p.ar_total}, {{}, p.ar_tempoA},
      {{}, p.ar_tempoB},  {{}, p.mv_feitas}, {{}, p.mv_total},
  };
  // The 28 card times complete the list to 50, so that values[m] and members()[m] describe the
  // same member.
  for (const auto t : p.mv_tempo) v.push_back({{}, t});
  return v;
}

// The sample with the members in `order` (indexes in stored order), every
// present text its own string record, ids from 3 in stream order.
Parts sampleParts(const std::vector<std::size_t>& order) {
  const auto values = sampleValues();
  Parts s;
  // Ids 1 and 2 belong to the record and the library. In stored order matricula gets 3, email 4
  // and PlayerCards_Array 5, because the sample's my_photo is absent and uses no id.
  std::int32_t nextId = 3;
  for (const auto m : order) {
    const Member& member = members()[m];
    s.names.push_back(Bytes().text(member.name));
    // A single char is appended, so the zero byte is stored; as a string literal it would add
    // nothing.
    s.binaryTypes += member.kind == T ? '\x01' : '\x00';
    if (member.kind != T) s.primitiveTypes += member.kind == B ? '\x01' : '\x08';
    const Value& v = values[m];
    // Numbers are written bare, without a record type. An absent text is record 10 alone, and a
    // present one is record 6 with an id, a length and its bytes.
    if (member.kind == I) s.values.push_back(Bytes().i32(v.number));
    else if (member.kind == B) s.values.push_back(Bytes().u8(v.number));
    else if (!v.text) s.values.push_back(Bytes().u8(10));
    else s.values.push_back(Bytes().u8(6).i32(nextId++).text(*v.text));
  }
  return s;
}

std::vector<std::size_t> storedOrder() {
  std::vector<std::size_t> order(50);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

Parts sampleParts() { return sampleParts(storedOrder()); }

// Turns bytes into spaced hex pairs so that a failed comparison prints something readable. The
// loop variable must be unsigned: a negative char would give a negative index into digits.
std::string hex(std::string_view s) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (const unsigned char c : s) {
    out += digits[c >> 4];
    out += digits[c & 15];
    out += ' ';
  }
  return out;
}

// ---- the writer ----

TEST(ProfileFormat, MemberTableMatchesTheStoredRecord) {
  // The comparison goes by position, so a member moved within the writer's table fails here even
  // if its name and kind are right.
  const auto& table = profileMembers();
  for (std::size_t i = 0; i < 50; ++i) {
    EXPECT_EQ(table[i].name, members()[i].name) << i;
    const auto want = members()[i].kind == T   ? ProfileMemberKind::Text
                      : members()[i].kind == B ? ProfileMemberKind::Boolean
                                               : ProfileMemberKind::Int32;
    EXPECT_EQ(table[i].kind, want) << members()[i].name;
  }
}

TEST(ProfileFormat, FreshStateWithAnEmailIsWrittenByteForByte) {
  // Only the e-mail is set, so the other three texts are empty. That brings out the sharing of
  // equal texts in the written stream.
  DataModel fresh;
  fresh.email = "ana@example.com";
  const std::string written = writeProfile(PlayerData::from(fresh));

  // The expected stream is spelled out by hand. The first empty text is stored in full under id 3,
  // later empty texts are record 9 pointing to id 3, and the e-mail in between takes id 4.
  Bytes want;
  want.u8(0).i32(1).i32(-1).i32(1).i32(0);              // stream header
  want.u8(12).i32(2).text(kProfileLibraryName);         // library record
  want.u8(5).i32(1).text("FunctionsClass+PlayerData");  // class record
  want.i32(50);
  for (const auto& m : members()) want.text(m.name);
  for (const auto& m : members()) want.u8(m.kind == T ? 1 : 0);
  for (const auto& m : members())
    if (m.kind != T) want.u8(m.kind == B ? 1 : 8);
  want.i32(2);
  want.u8(6).i32(3).text("");                 // matricula: the shared empty text
  want.u8(6).i32(4).text("ana@example.com");  // email
  want.i32(0);                                // localidade
  want.u8(0).u8(0).u8(0).u8(0);               // ww_selo1..4
  want.u8(9).i32(3);                          // my_photo -> id 3
  want.i32(0);                                // ultima_rotacao
  want.u8(9).i32(3);                          // PlayerCards_Array -> id 3
  want.i32(0).i32(4).i32(0).i32(0).i32(0).i32(0);  // ww_feitas, ww_total 4, ww_tempoA..D
  want.i32(0).i32(2).i32(0).i32(0);                // ar_feitas, ar_total 2, ar_tempoA..B
  want.i32(0).i32(27);                             // mv_feitas, mv_total 27
  for (int i = 0; i < 28; ++i) want.i32(0);        // mv_tempoA..AB
  want.u8(11);                                     // end record

  EXPECT_EQ(hex(written), hex(std::string(want)));

  // Reading back resolves the references: my_photo and PlayerCards_Array must return as empty
  // texts, not as absent ones.
  const auto back = readProfile(written);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->email, Text("ana@example.com"));
  EXPECT_EQ(back->matricula, Text(""));
  EXPECT_EQ(back->my_photo, Text(""));
  EXPECT_EQ(back->PlayerCards_Array, Text(""));
  EXPECT_EQ(back->ww_total, 4);
  EXPECT_EQ(back->ar_total, 2);
  EXPECT_EQ(back->mv_total, 27);
}

TEST(ProfileFormat, LongTextTakesAMultiByteLength) {
  // 200 = 0x48 + 1 * 128: low group first with the high bit set, then 1.
  const std::string t200(200, 'x');
  EXPECT_EQ(hex(std::string(Bytes().text(t200)).substr(0, 2)), "c8 01 ");
  PlayerData p = sampleRecord();
  p.PlayerCards_Array = t200;
  const std::string written = writeProfile(p);
  // The expected id is 5 because matricula and email take 3 and 4 and the absent my_photo takes
  // none.
  EXPECT_NE(written.find(Bytes().u8(6).i32(5).text(t200)), std::string::npos);
}

TEST(ProfileFormat, RoundTrips) {
  struct Case {
    const char* what;
    std::function<void(PlayerData&)> change;
  };
  const Case cases[] = {
      {"sample", [](PlayerData&) {}},
      {"all texts absent",
       [](PlayerData& p) { p.matricula = p.email = p.my_photo = p.PlayerCards_Array = std::nullopt; }},
      {"absent and empty texts mixed",
       [](PlayerData& p) {
         // Empty and absent alternate so that a codec turning one into the other is caught.
         p.matricula = "";
         p.email = std::nullopt;
         p.my_photo = "";
         p.PlayerCards_Array = std::nullopt;
       }},
      {"equal non-empty texts",
       [](PlayerData& p) { p.matricula = p.email = p.my_photo = p.PlayerCards_Array = "NULL"; }},
      {"extreme integers",
       [](PlayerData& p) {
         p.localidade = std::numeric_limits<std::int32_t>::min();
         p.ultima_rotacao = -1;
         // Index 27 is the last member, so its four bytes stand directly before the end record.
         p.mv_tempo[27] = std::numeric_limits<std::int32_t>::max();
       }},
      {"non-ASCII text",
       [](PlayerData& p) {
         p.email = "joão.conceição@example.com";
         // Three characters but 2 + 4 + 3 = 9 bytes; the length prefix counts bytes.
         p.my_photo = "ç😀€";
       }},
      {"long texts",
       [](PlayerData& p) {
         p.PlayerCards_Array = std::string(200, 'a');     // two length bytes
         // Two 7-bit groups reach 16383, and the 20005 bytes of this text need a third.
         p.my_photo = std::string(20000, 'b') + "ção";  // three length bytes
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData p = sampleRecord();
    c.change(p);
    const auto back = readProfile(writeProfile(p));
    // ASSERT rather than EXPECT, since the next line dereferences the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p);
  }
}

// ---- the reader ----

TEST(ProfileFormat, ReadsStreamsTheWriterWouldNotWrite) {
  std::vector<std::size_t> reversed = storedOrder();
  std::reverse(reversed.begin(), reversed.end());
  std::vector<std::size_t> shuffled = storedOrder();
  // Rotation alone would keep the members in one cyclic run, starting with ar_total (17). The swap
  // that follows breaks that run as well.
  std::rotate(shuffled.begin(), shuffled.begin() + 17, shuffled.end());
  std::swap(shuffled[3], shuffled[40]);

  struct Case {
    const char* what;
    std::string stream;
    std::function<void(PlayerData&)> expect;  // the sample, changed
  };
  auto sharedEmail = sampleParts();
  sharedEmail.values[1] = Bytes().u8(9).i32(3);  // email refers to matricula
  auto ownEmpties = sampleParts();
  ownEmpties.values[0] = Bytes().u8(6).i32(3).text("");
  // Ids 90 and 91 leave a gap in the numbering. String ids need only be unused, not consecutive.
  ownEmpties.values[7] = Bytes().u8(6).i32(90).text("");
  ownEmpties.values[9] = Bytes().u8(6).i32(91).text("");
  auto badUtf8 = sampleParts();
  // C3 announces a two-byte character, but "(" cannot continue it, and FF never occurs in UTF-8.
  // Each of the two bytes becomes U+FFFD, while "a" and "(" stay.
  badUtf8.values[0] = Bytes().u8(6).i32(3).text("a\xC3(\xFF");
  auto otherLibrary = sampleParts();
  // The id changes here and in classLibrary together. Changing only one of them is among the
  // rejected streams further down.
  otherLibrary.library = Bytes().u8(12).i32(7).text("");
  otherLibrary.classLibrary = Bytes().i32(7);

  const Case cases[] = {
      {"stored order, no shared references", sampleParts().join(), [](PlayerData&) {}},
      {"members reversed", sampleParts(reversed).join(), [](PlayerData&) {}},
      {"members shuffled", sampleParts(shuffled).join(), [](PlayerData&) {}},
      {"reference to a non-empty text", sharedEmail.join(), [](PlayerData& p) { p.email = p.matricula; }},
      {"every empty text its own record", ownEmpties.join(),
       [](PlayerData& p) { p.matricula = p.my_photo = p.PlayerCards_Array = ""; }},
      {"malformed UTF-8 becomes U+FFFD", badUtf8.join(),
       [](PlayerData& p) { p.matricula = "a\xEF\xBF\xBD(\xEF\xBF\xBD"; }},
      {"another library id and name", otherLibrary.join(), [](PlayerData&) {}},
      {"bytes after the end record", sampleParts().join() + "\x0b\x00junk" + sampleParts().join(),
       [](PlayerData&) {}},
      {"a file far longer than the stream",
       sampleParts().join() + std::string(kMaxProfileBytes + 10, '\x06'), [](PlayerData&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData want = sampleRecord();
    c.expect(want);
    std::string why;
    const auto got = readProfile(c.stream, &why);
    ASSERT_TRUE(got) << why;
    EXPECT_EQ(*got, want);
  }
}

TEST(ProfileFormat, RejectsEveryTruncation) {
  // The two streams differ in how they were made: one by the encoder above, one by the writer.
  // Prefixes run from 0 bytes to one byte short of the whole, so even a missing end record must be
  // noticed.
  for (const std::string& full : {sampleParts().join(), writeProfile(sampleRecord())}) {
    for (std::size_t n = 0; n < full.size(); ++n) {
      std::string why;
      ASSERT_FALSE(readProfile(std::string_view(full).substr(0, n), &why)) << "prefix of " << n << " bytes";
      EXPECT_FALSE(why.empty());
      // A reason has to be a single line, here and for the malformed streams.
      EXPECT_EQ(why.find('\n'), std::string::npos);
    }
  }
}

TEST(ProfileFormat, RejectsMalformedStreams) {
  struct Case {
    const char* what;
    // Alters one section of an otherwise valid stream, so that the failure can only come from that
    // change.
    std::function<void(Parts&)> spoil;
    const char* reason;  // a part of the reason given
  };
  // Indexes into names, binaryTypes and values count all members, those into primitiveTypes only
  // the non-text ones: primitiveTypes[1] is ww_selo1 and primitiveTypes[10] is ww_tempoC. Among
  // the lengths, FF FF FF FF 07 decodes to 2147483647, the largest signed 32-bit value, and a last
  // byte of 0F gives 4294967295, beyond it. A reference to id 4 from the first value fails because
  // that string comes only afterwards: references may point backwards only.
  const Case cases[] = {
      {"another class name",
       [](Parts& s) { s.classHead = Bytes().u8(5).i32(1).text("FunctionsClass+MeusDados").i32(50); },
       "class"},
      {"text member declared primitive", [](Parts& s) { s.binaryTypes[0] = 0; }, "binary type"},
      {"integer member declared string", [](Parts& s) { s.binaryTypes[2] = 1; }, "binary type"},
      {"unknown binary type", [](Parts& s) { s.binaryTypes[3] = 2; }, "binary type"},
      {"boolean member typed as integer", [](Parts& s) { s.primitiveTypes[1] = 8; }, "primitive type"},
      {"integer member typed as boolean", [](Parts& s) { s.primitiveTypes[0] = 1; }, "primitive type"},
      {"integer member typed as 64-bit", [](Parts& s) { s.primitiveTypes[10] = 9; }, "primitive type"},
      {"reference to an unknown id", [](Parts& s) { s.values[1] = Bytes().u8(9).i32(77); }, "unknown"},
      {"reference to a later string", [](Parts& s) { s.values[0] = Bytes().u8(9).i32(4); }, "unknown"},
      {"reference to the library", [](Parts& s) { s.values[1] = Bytes().u8(9).i32(2); }, "unknown"},
      {"reference to the record itself", [](Parts& s) { s.values[1] = Bytes().u8(9).i32(1); }, "unknown"},
      {"string id used twice", [](Parts& s) { s.values[1] = Bytes().u8(6).i32(3).text("b@x"); }, "id"},
      {"string id of the record", [](Parts& s) { s.values[0] = Bytes().u8(6).i32(1).text("a"); }, "id"},
      {"absurd length", [](Parts& s) { s.values[0] = Bytes().u8(6).i32(3).raw("\xFF\xFF\xFF\xFF\x07"); },
       "length"},
      {"length beyond 32 bits", [](Parts& s) { s.values[0] = Bytes().u8(6).i32(3).raw("\xFF\xFF\xFF\xFF\x0F"); },
       "length"},
      {"length prefix of six bytes",
       [](Parts& s) { s.values[0] = Bytes().u8(6).i32(3).raw("\x80\x80\x80\x80\x80\x00"); }, "length"},
      {"absurd class name length", [](Parts& s) { s.classHead = Bytes().u8(5).i32(1).raw("\xFF\xFF\xFF\x7F"); },
       "length"},
      {"boolean other than 0 or 1", [](Parts& s) { s.values[3] = Bytes().u8(2); }, "boolean"},
      {"no stream header", [](Parts& s) { s.header[0] = 1; }, "header"},
      {"stream version 1.1", [](Parts& s) { s.header = Bytes().u8(0).i32(1).i32(-1).i32(1).i32(1); }, "version"},
      {"no library record", [](Parts& s) { s.library.clear(); }, "library"},
      {"class record without member types", [](Parts& s) { s.classHead[0] = 4; }, "class record"},
      {"class of another library", [](Parts& s) { s.classLibrary = Bytes().i32(7); }, "library"},
      {"record is not the root", [](Parts& s) { s.header = Bytes().u8(0).i32(9).i32(-1).i32(1).i32(0); }, "root"},
      {"wrong record type for a text", [](Parts& s) { s.values[1] = Bytes().u8(7).i32(4).text("a@b"); },
       "record type"},
      {"object record for a text", [](Parts& s) { s.values[1] = Bytes().u8(1).i32(4).i32(1); }, "record type"},
      {"wrong end record", [](Parts& s) { s.end = Bytes().u8(12); }, "end record"},
      {"member count 49", [](Parts& s) { s.classHead = Bytes().u8(5).i32(1).text("FunctionsClass+PlayerData").i32(49); },
       "member count"},
      {"member count 51", [](Parts& s) { s.classHead = Bytes().u8(5).i32(1).text("FunctionsClass+PlayerData").i32(51); },
       "member count"},
      {"member listed twice", [](Parts& s) { s.names[1] = Bytes().text("matricula"); }, "twice"},
      {"member missing, another in its place", [](Parts& s) { s.names[1] = Bytes().text("e_mail"); },
       "member name"},
      {"member name in another case", [](Parts& s) { s.names[49] = Bytes().text("mv_tempoab"); },
       "member name"},
      {"oversized stream",
       [](Parts& s) { s.values[9] = Bytes().u8(6).i32(5).text(std::string(kMaxProfileBytes, '[')); }, "longer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so no damage carries over to the next.
    Parts s = sampleParts();
    c.spoil(s);
    std::string why;
    EXPECT_FALSE(readProfile(s.join(), &why));
    // Checking the reason too keeps a case from passing because the stream was refused for some
    // unrelated fault.
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace facets
