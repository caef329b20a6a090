/*
 * Writes a player record as a tagged, little-endian byte stream and reads such a stream back.
 * Writing puts out a header, a library record, a class record with the member names and types, the
 * values and an end byte. Reading walks the same sequence with a bounds-checked cursor and
 * registers object ids on the way, so that a later text can refer to an earlier one. Both
 * directions reach the fields through one mapping from index to field, which must stay in step
 * with the table of names and kinds. The first failure stops the reading and supplies the reason.
 */
#include "core/pure/profile_format.h"

#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace facets {
namespace {

// Record type bytes.
constexpr std::uint8_t kHeader = 0;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kStringRecord = 6;
constexpr std::uint8_t kMemberReference = 9;
constexpr std::uint8_t kNullRecord = 10;
constexpr std::uint8_t kEnd = 11;
constexpr std::uint8_t kLibrary = 12;
// Binary types and primitive types of the class record.
constexpr std::uint8_t kBinaryPrimitive = 0;
constexpr std::uint8_t kBinaryString = 1;
constexpr std::uint8_t kPrimitiveBoolean = 1;
constexpr std::uint8_t kPrimitiveInt32 = 8;

// Library, class and string records share one id space, and the reader refuses an id used twice.
// Strings therefore start above the two fixed ids.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstStringId = 3;

std::uint8_t binaryTypeOf(ProfileMemberKind k) {
  return k == ProfileMemberKind::Text ? kBinaryString : kBinaryPrimitive;
}
std::uint8_t primitiveTypeOf(ProfileMemberKind k) {
  return k == ProfileMemberKind::Boolean ? kPrimitiveBoolean : kPrimitiveInt32;
}

// Serves both const and non-const records: P decides the constness and R is the matching variant.
// The field's type selects the variant alternative, so it has to agree with the kind given for the
// same index in profileMembers().
template <class R, class P>
R memberOf(P& p, std::size_t i) {
  switch (i) {
    case 0: return &p.matricula;
    case 1: return &p.email;
    case 2: return &p.localidade;
    case 3: return &p.ww_selo1;
    case 4: return &p.ww_selo2;
    case 5: return &p.ww_selo3;
    case 6: return &p.ww_selo4;
    case 7: return &p.my_photo;
    case 8: return &p.ultima_rotacao;
    case 9: return &p.PlayerCards_Array;
    case 10: return &p.ww_feitas;
    case 11: return &p.ww_total;
    case 12: return &p.ww_tempoA;
    case 13: return &p.ww_tempoB;
    case 14: return &p.ww_tempoC;
    case 15: return &p.ww_tempoD;
    case 16: return &p.ar_feitas;
    case 17: return &p.ar_total;
    case 18: return &p.ar_tempoA;
    case 19: return &p.ar_tempoB;
    case 20: return &p.mv_feitas;
    case 21: return &p.mv_total;
    default: break;
  }
  // Indices from 22 on are card times: 22 is mv_tempo[0] and 49 is mv_tempo[27]. Without this
  // check index 50 would yield element 28, past the end of the array.
  if (i >= kProfileMemberCount) throw std::out_of_range("profile member index");
  return &p.mv_tempo[i - 22];
}

// ---- writing ----

void putByte(std::string& out, std::uint8_t b) { out.push_back(static_cast<char>(b)); }

// Low byte first: 258 goes out as 02 01 00 00. Shifting the unsigned copy gives negative values
// their two's complement bytes, so -1 becomes FF FF FF FF.
void putInt32(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) putByte(out, static_cast<std::uint8_t>(u >> shift));
}

// Length in bytes, 7 bits per byte, low group first, then the bytes.
void putString(std::string& out, std::string_view s) {
  std::uint64_t n = s.size();
  // The loop runs at least once, so an empty string still gets its length byte 00. A length of 300
  // gives AC 02: the low seven bits 2C with the continuation bit, then 300 >> 7 = 2.
  do {
    std::uint8_t b = n & 0x7F;
    n >>= 7;
    if (n) b |= 0x80;
    putByte(out, b);
  } while (n);
  out.append(s);
}

// ---- reading ----

// Replaces each maximal ill-formed UTF-8 subsequence by U+FFFD.
std::string validUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // Stays 0 for bytes that cannot start a sequence (80 to C1, F5 to FF); each of those is
    // replaced on its own.
    std::size_t need = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    // The narrowed second-byte ranges shut out overlong forms (after E0 and F0), surrogates (after
    // ED) and code points above U+10FFFF (after F4).
    if (c >= 0xC2 && c <= 0xDF) need = 1;
    else if (c == 0xE0) need = 2, lo = 0xA0;
    else if (c == 0xED) need = 2, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) need = 2;
    else if (c == 0xF0) need = 3, lo = 0x90;
    else if (c == 0xF4) need = 3, hi = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3) need = 3;
    std::size_t j = i + 1;
    std::size_t got = 0;
    while (got < need && j < s.size()) {
      const auto d = static_cast<unsigned char>(s[j]);
      const bool ok = got == 0 ? (d >= lo && d <= hi) : (d >= 0x80 && d <= 0xBF);
      if (!ok) break;
      ++got;
      ++j;
    }
    if (need > 0 && got == need) {
      out.append(s.substr(i, j - i));
    } else {
      out.append("\xEF\xBF\xBD");
    }
    // The byte that broke a sequence is not consumed but examined again as a start. E2 82 41 thus
    // gives one U+FFFD followed by "A".
    i = j;
  }
  return out;
}

// A cursor over the input. Every read checks the remaining length before it moves, so pos_ never
// passes the end and in_.size() - pos_ cannot wrap around. Strings are returned as views into the
// input, which must therefore outlive them.
class Reader {
 public:
  Reader(std::string_view bytes, bool capped) : in_(bytes), capped_(capped) {}

  const std::string& error() const { return error_; }

  // Keeps the first reason and ignores later ones. The result is always false, so a caller can
  // report and leave in a single return statement.
  bool fail(const std::string& what) {
    if (error_.empty()) error_ = "at byte " + std::to_string(pos_) + ": " + what;
    return false;
  }

  bool byte(std::uint8_t& b, const char* what) {
    if (!need(1, what)) return false;
    b = static_cast<std::uint8_t>(in_[pos_++]);
    return true;
  }

  bool int32(std::int32_t& v, const char* what) {
    if (!need(4, what)) return false;
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= std::uint32_t(static_cast<std::uint8_t>(in_[pos_ + k])) << (8 * k);
    pos_ += 4;
    v = static_cast<std::int32_t>(u);
    return true;
  }

  // A length-prefixed string: at most 5 length bytes, a length that fits a
  // 32-bit signed integer and the remaining bytes.
  bool string(std::string_view& s, const char* what) {
    std::uint64_t n = 0;
    for (int k = 0;; ++k) {
      if (k == 5) return fail(std::string("length prefix of ") + what + " longer than 5 bytes");
      std::uint8_t b = 0;
      if (!byte(b, what)) return false;
      // Five groups of seven bits make up to 35 bits, so the sum is kept in 64 bits and the range
      // check below sees the true value. AC 02 reads as 0x2C + 2 * 128 = 300.
      n |= std::uint64_t(b & 0x7F) << (7 * k);
      if (!(b & 0x80)) break;
    }
    if (n > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
      return fail(std::string("length of ") + what + " out of range");
    if (n > in_.size() - pos_) {
      // With capped_ set the view was cut at the limit, so running out of bytes means that the
      // stream is too long, not that it is truncated.
      if (capped_) return fail("stream longer than " + std::to_string(kMaxProfileBytes) + " bytes");
      return fail(std::string("length of ") + what + " (" + std::to_string(n) +
                  ") beyond the end of the stream");
    }
    s = in_.substr(pos_, static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
    return true;
  }

 private:
  bool need(std::size_t n, const char* what) {
    if (in_.size() - pos_ >= n) return true;
    if (capped_) return fail("stream longer than " + std::to_string(kMaxProfileBytes) + " bytes");
    return fail(std::string("stream truncated in ") + what);
  }

  std::string_view in_;
  bool capped_;
  std::size_t pos_ = 0;
  std::string error_;
};

// Object ids seen so far and the texts of the string records among them.
class Objects {
 public:
  // Returns false and changes nothing when the id is taken. An entry without text stands for the
  // library or the class. With four text members parse adds at most six ids, so a linear search is
  // enough.
  bool add(std::int32_t id, std::optional<std::string> text = std::nullopt) {
    for (const auto& o : objects_)
      if (o.first == id) return false;
    objects_.emplace_back(id, std::move(text));
    return true;
  }
  // Gives nullptr for an unknown id and also for the library's or class's id, so a text member
  // cannot refer to either. The pointer leads into the vector and may dangle after the next add.
  const std::string* text(std::int32_t id) const {
    for (const auto& o : objects_)
      if (o.first == id) return o.second ? &*o.second : nullptr;
    return nullptr;
  }

 private:
  std::vector<std::pair<std::int32_t, std::optional<std::string>>> objects_;
};

const char* kindName(ProfileMemberKind k) {
  switch (k) {
    case ProfileMemberKind::Text: return "text";
    case ProfileMemberKind::Int32: return "32-bit integer";
    case ProfileMemberKind::Boolean: return "boolean";
  }
  return "?";
}

// Checks the stream strictly in order and fills p as it goes. After a failure p may be half
// filled, which is why readProfile hands it out only on success.
bool parse(Reader& r, Objects& objects, PlayerData& p) {
  const auto& members = profileMembers();
  std::uint8_t type = 0;
  std::int32_t rootId = 0, headerId = 0, major = 0, minor = 0;

  if (!r.byte(type, "stream header")) return false;
  if (type != kHeader) return r.fail("no stream header");
  if (!r.int32(rootId, "stream header") || !r.int32(headerId, "stream header") ||
      !r.int32(major, "stream header") || !r.int32(minor, "stream header"))
    return false;
  if (major != 1 || minor != 0)
    return r.fail("stream version " + std::to_string(major) + "." + std::to_string(minor));

  std::int32_t libraryId = 0;
  std::string_view text;
  if (!r.byte(type, "library record")) return false;
  if (type != kLibrary) return r.fail("no library record");
  if (!r.int32(libraryId, "library record") || !r.string(text, "library name")) return false;
  if (libraryId == 0) return r.fail("library id 0");
  objects.add(libraryId);

  std::int32_t classId = 0, count = 0;
  if (!r.byte(type, "class record")) return false;
  if (type != kClassWithMembersAndTypes) return r.fail("no class record with member types");
  if (!r.int32(classId, "class record") || !r.string(text, "class name")) return false;
  if (text != kProfileClassName)
    return r.fail("the class is not " + std::string(kProfileClassName));
  // The header announced the id of the root object; the single class record has to carry it.
  if (classId != rootId) return r.fail("the profile record is not the root object");
  if (classId == 0 || !objects.add(classId))
    return r.fail("class record id " + std::to_string(classId) + " already used");
  if (!r.int32(count, "class record")) return false;
  // An exact count, together with the refusal of unknown and repeated names below, guarantees that
  // every member of p receives a value.
  if (count != static_cast<std::int32_t>(kProfileMemberCount))
    return r.fail("member count " + std::to_string(count) + ", expected 50");

  // order[k]: the profile member of the k-th member of the class record.
  std::array<std::size_t, kProfileMemberCount> order{};
  std::array<bool, kProfileMemberCount> seen{};
  for (std::size_t k = 0; k < kProfileMemberCount; ++k) {
    if (!r.string(text, "member name")) return false;
    std::size_t m = 0;
    while (m < kProfileMemberCount && members[m].name != text) ++m;
    if (m == kProfileMemberCount) return r.fail("unknown member name");
    if (seen[m]) return r.fail("member " + std::string(members[m].name) + " listed twice");
    seen[m] = true;
    order[k] = m;
  }
  // The types come as two separate lists, both in the stream's member order: first one byte for
  // each of the 50 members, then a second byte for the non-text ones.
  for (std::size_t k = 0; k < kProfileMemberCount; ++k) {
    if (!r.byte(type, "binary types")) return false;
    const auto& m = members[order[k]];
    if (type != binaryTypeOf(m.kind))
      return r.fail("wrong binary type " + std::to_string(type) + " for member " + std::string(m.name));
  }
  for (std::size_t k = 0; k < kProfileMemberCount; ++k) {
    const auto& m = members[order[k]];
    // Text members have no entry in the second list, so it holds 46 bytes. Reading one for them
    // would shift everything that follows.
    if (m.kind == ProfileMemberKind::Text) continue;
    if (!r.byte(type, "primitive types")) return false;
    if (type != primitiveTypeOf(m.kind))
      return r.fail("primitive type " + std::to_string(type) + " for member " + std::string(m.name) +
                    ", expected " + kindName(m.kind));
  }
  std::int32_t classLibrary = 0;
  if (!r.int32(classLibrary, "class record")) return false;
  if (classLibrary != libraryId) return r.fail("class record names an unknown library");

  // Values follow the order in which the stream listed the names, which need not be the stored
  // order; order[k] finds the field.
  for (std::size_t k = 0; k < kProfileMemberCount; ++k) {
    const auto& m = members[order[k]];
    const auto ref = profileMember(p, order[k]);
    if (auto* i = std::get_if<std::int32_t*>(&ref)) {
      if (!r.int32(**i, "member values")) return false;
    } else if (auto* b = std::get_if<bool*>(&ref)) {
      std::uint8_t v = 0;
      if (!r.byte(v, "member values")) return false;
      if (v > 1)
        return r.fail("boolean " + std::to_string(v) + " for member " + std::string(m.name));
      **b = v == 1;
    } else {
      Text& t = *std::get<Text*>(ref);
      std::int32_t id = 0;
      if (!r.byte(type, "member values")) return false;
      if (type == kStringRecord) {
        if (!r.int32(id, "string record") || !r.string(text, "string record")) return false;
        // Repaired before it is registered, so that later references to this id receive the
        // repaired text too.
        t = validUtf8(text);
        if (id == 0) return r.fail("string record id 0");
        if (!objects.add(id, *t)) return r.fail("string record id " + std::to_string(id) + " already used");
      } else if (type == kMemberReference) {
        if (!r.int32(id, "member reference")) return false;
        // Only strings already read are registered, so a reference to a later record is refused.
        const std::string* s = objects.text(id);
        if (!s)
          return r.fail("member " + std::string(m.name) + " refers to unknown string id " + std::to_string(id));
        t = *s;
      } else if (type == kNullRecord) {
        t = std::nullopt;
      } else {
        return r.fail("record type " + std::to_string(type) + " for text member " + std::string(m.name));
      }
    }
  }
  if (!r.byte(type, "end record")) return false;
  if (type != kEnd) return r.fail("record type " + std::to_string(type) + " where the end record belongs");
  return true;
}

}  // namespace

const std::array<ProfileMemberInfo, kProfileMemberCount>& profileMembers() {
  // The table below holds string_views, so the generated names need storage that lives as long as
  // the table. This static must be initialized before the table that points into it.
  static const std::array<std::string, 28> cardNames = [] {
    std::array<std::string, 28> names;
    for (int i = 0; i < 28; ++i) names[i] = "mv_tempo" + cardCounterSuffix(i);
    return names;
  }();
  static const std::array<ProfileMemberInfo, kProfileMemberCount> members = [] {
    using K = ProfileMemberKind;
    // The row order is the stored order and must match the cases of memberOf. Rows 22 to 49 stay
    // blank here until the loop fills them.
    std::array<ProfileMemberInfo, kProfileMemberCount> m{{
        {"matricula", K::Text},        {"email", K::Text},          {"localidade", K::Int32},
        {"ww_selo1", K::Boolean},      {"ww_selo2", K::Boolean},    {"ww_selo3", K::Boolean},
        {"ww_selo4", K::Boolean},      {"my_photo", K::Text},       {"ultima_rotacao", K::Int32},
        {"PlayerCards_Array", K::Text}, {"ww_feitas", K::Int32},     {"ww_total", K::Int32},
        {"ww_tempoA", K::Int32},       {"ww_tempoB", K::Int32},     {"ww_tempoC", K::Int32},
        {"ww_tempoD", K::Int32},       {"ar_feitas", K::Int32},     {"ar_total", K::Int32},
        {"ar_tempoA", K::Int32},       {"ar_tempoB", K::Int32},     {"mv_feitas", K::Int32},
        {"mv_total", K::Int32},
    }};
    for (std::size_t i = 0; i < 28; ++i) m[22 + i] = {cardNames[i], K::Int32};
    return m;
  }();
  return members;
}

ProfileMemberRef profileMember(PlayerData& p, std::size_t index) {
  return memberOf<ProfileMemberRef>(p, index);
}

ConstProfileMemberRef profileMember(const PlayerData& p, std::size_t index) {
  return memberOf<ConstProfileMemberRef>(p, index);
}

std::string writeProfile(const PlayerData& p) {
  const auto& members = profileMembers();
  std::string out;

  putByte(out, kHeader);
  // The root id written here returns as the id of the class record, and the last two numbers are
  // the version 1.0 that parse insists on.
  putInt32(out, kRootId);
  putInt32(out, -1);
  putInt32(out, 1);
  putInt32(out, 0);

  putByte(out, kLibrary);
  putInt32(out, kLibraryId);
  putString(out, kProfileLibraryName);

  putByte(out, kClassWithMembersAndTypes);
  putInt32(out, kRootId);
  putString(out, kProfileClassName);
  putInt32(out, static_cast<std::int32_t>(kProfileMemberCount));
  for (const auto& m : members) putString(out, m.name);
  for (const auto& m : members) putByte(out, binaryTypeOf(m.kind));
  for (const auto& m : members)
    if (m.kind != ProfileMemberKind::Text) putByte(out, primitiveTypeOf(m.kind));
  putInt32(out, kLibraryId);

  std::int32_t nextId = kFirstStringId;
  std::optional<std::int32_t> emptyId;  // the one string record of every empty text
  for (std::size_t i = 0; i < kProfileMemberCount; ++i) {
    const auto ref = profileMember(p, i);
    if (auto* v = std::get_if<const std::int32_t*>(&ref)) {
      putInt32(out, **v);
    } else if (auto* b = std::get_if<const bool*>(&ref)) {
      putByte(out, **b ? 1 : 0);
    } else {
      const Text& t = *std::get<const Text*>(ref);
      if (!t) {
        putByte(out, kNullRecord);
      } else if (t->empty() && emptyId) {
        putByte(out, kMemberReference);
        putInt32(out, *emptyId);
      } else {
        // Has to be noted before nextId moves on, or references would carry the wrong id.
        if (t->empty()) emptyId = nextId;
        putByte(out, kStringRecord);
        putInt32(out, nextId++);
        putString(out, *t);
      }
    }
  }
  putByte(out, kEnd);
  return out;
}

std::optional<PlayerData> readProfile(std::string_view bytes, std::string* why) {
  const bool capped = bytes.size() > kMaxProfileBytes;
  // Exactly kMaxProfileBytes is still read in full. A longer input is cut, and is accepted if its
  // end record lies within the part kept.
  Reader r(capped ? bytes.substr(0, kMaxProfileBytes) : bytes, capped);
  Objects objects;
  PlayerData p;
  if (parse(r, objects, p)) return p;
  if (why) *why = r.error().empty() ? "not a profile stream" : r.error();
  return std::nullopt;
}

}  // namespace facets
