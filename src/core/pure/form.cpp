/*
 * Writes and reads form bodies. Encoding accepts any bytes and cannot fail. Decoding splits the
 * raw body at '&' and the first '=', and only then decodes each part, so escaped separators stay
 * data. decodePart undoes the escapes and hands the result to isCleanUtf8; the first fault
 * anywhere refuses the whole body, with a reason that names the field.
 */
#include "core/pure/form.h"

#include <algorithm>

namespace facets {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '.' || c == '_' || c == '~';
}

void encodeInto(std::string& out, std::string_view s) {
  for (const char ch : s) {
    // Without the cast a byte above 0x7F could be negative, and the shift below would index
    // outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c)) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first: byte 0xC3 becomes %C3.
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
}

int hexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

void fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) with
// no C0 control character and no DEL.
bool isCleanUtf8(std::string_view s, std::string& reason) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) {
        reason = "control character at byte " + std::to_string(i);
        return false;
      }
      ++i;
      continue;
    }
    std::size_t n = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms; 0x80 to 0xBF cannot
    // start a character at all.
    if (c >= 0xC2 && c <= 0xDF) {
      // n is the number of bytes that follow, cp the payload bits of the lead byte, and min the
      // smallest code point that needs this length.
      n = 1, cp = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3, cp = c & 0x07, min = 0x10000;
    } else {
      reason = "invalid UTF-8 at byte " + std::to_string(i);
      return false;
    }
    // The last byte of the character sits at i + n and must exist before the loop below reads it.
    if (i + n >= s.size()) {
      reason = "truncated UTF-8 at byte " + std::to_string(i);
      return false;
    }
    for (std::size_t k = 1; k <= n; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        reason = "invalid UTF-8 at byte " + std::to_string(i);
        return false;
      }
      // Each following byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 41 = 233,
      // U+00E9.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Catches what the lead byte alone lets through: E0 80 80 gives 0, below 0x800; ED A0 80 gives
    // the surrogate D800; F4 90 80 80 gives 110000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      reason = "invalid UTF-8 at byte " + std::to_string(i);
      return false;
    }
    i += n + 1;
  }
  return true;
}

// Decodes one name or value (raw bytes between separators).
bool decodePart(std::string_view raw, std::size_t maxBytes, std::string& out,
                std::string& reason) {
  out.clear();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const auto c = static_cast<unsigned char>(raw[i]);
    if (c == '%') {
      // A '%' too close to the end gives -1, like a bad digit, so nothing is read past the part.
      // For %41 the digits give 4 * 16 + 1 = 65, "A".
      const int hi = i + 1 < raw.size() ? hexValue(raw[i + 1]) : -1;
      const int lo = i + 2 < raw.size() ? hexValue(raw[i + 2]) : -1;
      if (hi < 0 || lo < 0) {
        reason = "bad percent escape";
        return false;
      }
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else if (c == '+') {
      out += ' ';
    } else if (c > 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      reason = "unescaped byte 0x" + std::string{kHex[c >> 4], kHex[c & 0x0F]};
      return false;
    }
    // Checked after every decoded byte, so an overlong part stops one byte past the limit instead
    // of being decoded in full.
    if (out.size() > maxBytes) {
      reason = "longer than " + std::to_string(maxBytes) + " bytes";
      return false;
    }
  }
  // Runs on the finished text because one character may be spread over several escapes.
  return isCleanUtf8(out, reason);
}

}  // namespace

std::string encodeForm(const FormFields& fields) {
  std::string out;
  bool first = true;
  for (const auto& [key, value] : fields) {
    if (!first) out += '&';
    first = false;
    encodeInto(out, key);
    out += '=';
    encodeInto(out, value);
  }
  return out;
}

std::optional<FormFields> decodeForm(std::string_view body, std::string* why,
                                     const FormLimits& limits) {
  FormFields fields;
  if (body.empty()) return fields;
  const auto segments = static_cast<std::size_t>(std::count(body.begin(), body.end(), '&')) + 1;
  // The cap keeps a body full of '&' from reserving more room than the allowed fields need.
  fields.reserve(std::min(segments, limits.maxFields));
  std::size_t start = 0;
  // The equal case matters: in "a=1&" the next start is 4, the body's size, and the empty segment
  // found there is refused.
  while (start <= body.size()) {
    const std::size_t amp = body.find('&', start);
    const std::size_t end = amp == std::string_view::npos ? body.size() : amp;
    const std::string_view segment = body.substr(start, end - start);
    const auto where = [&] { return "field " + std::to_string(fields.size() + 1); };
    // Tested before the next field is read, so exactly maxFields fields still pass.
    if (fields.size() == limits.maxFields) {
      fail(why, "more than " + std::to_string(limits.maxFields) + " fields");
      return std::nullopt;
    }
    if (segment.empty()) {
      fail(why, where() + ": empty");
      return std::nullopt;
    }
    // Only the first '=' separates: "a=b=c" is name "a" with value "b=c".
    const std::size_t eq = segment.find('=');
    if (eq == std::string_view::npos) {
      fail(why, where() + ": no '='");
      return std::nullopt;
    }
    std::string key, value, reason;
    if (eq == 0) {
      fail(why, where() + ": empty name");
      return std::nullopt;
    }
    if (!decodePart(segment.substr(0, eq), limits.maxKeyBytes, key, reason)) {
      fail(why, where() + " name: " + reason);
      return std::nullopt;
    }
    if (!decodePart(segment.substr(eq + 1), limits.maxValueBytes, value, reason)) {
      fail(why, where() + " (" + key + ") value: " + reason);
      return std::nullopt;
    }
    fields.emplace_back(std::move(key), std::move(value));
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return fields;
}

}  // namespace facets
