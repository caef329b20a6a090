#pragma once
// The school web service's answer to an account check.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace facets {

// A body of exactly this many characters is a refusal; the full login
// refuses an e-mail of this length too.
inline constexpr std::size_t kRefusalLength = 25;
bool hasRefusalLength(std::string_view utf8);

// The keys of an accepted account; a key that is missing or not text reads
// as the empty text.
struct AccountAnswer {
  std::string name;
  std::string full_name;
  std::string course_name;
  std::string email;
};

// Nothing when the body is not a JSON object.
std::optional<AccountAnswer> readAccountAnswer(std::string_view body);

}  // namespace facets
