#pragma once
// application/x-www-form-urlencoded bodies: the encoder the app's POSTs use and
// the strict decoder the school service reads them with.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace facets {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Fields in the given order joined by '&'; A-Za-z0-9 - . _ ~ kept, space as
// '+', every other byte as %XX with upper-case hex digits.
std::string encodeForm(const FormFields& fields);

struct FormLimits {
  std::size_t maxFields = 64;
  std::size_t maxKeyBytes = 64;      // decoded
  std::size_t maxValueBytes = 1024;  // decoded
};

// Strict decoder. Refuses (std::nullopt, with the reason in *why) a body with
// more fields or longer names or values than `limits` allow, an empty segment
// ("a=1&&b=2", a trailing '&'), a segment without '=', an empty name, a '%'
// not followed by two hex digits, a raw byte that a form never carries
// unescaped (controls, space, non-ASCII), and a name or value that is not
// valid UTF-8 or holds a control character once decoded. Repeated names are
// kept, in order. An empty body is a form with no fields.
std::optional<FormFields> decodeForm(std::string_view body, std::string* why = nullptr,
                                     const FormLimits& limits = {});

}  // namespace facets
