/*
 * Judges an account answer in two independent ways, by length alone or by reading it as JSON, so a
 * caller has to ask for the length check itself.
 */
#include "core/pure/account_answer.h"

#include <nlohmann/json.hpp>

#include "core/pure/text.h"

namespace facets {

bool hasRefusalLength(std::string_view utf8) { return text::length(utf8) == kRefusalLength; }

std::optional<AccountAnswer> readAccountAnswer(std::string_view body) {
  // Malformed text gives a discarded value instead of an exception, and that is not an object
  // either.
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  const auto textAt = [&doc](const char* key) {
    const auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  return AccountAnswer{textAt("name"), textAt("full_name"), textAt("course_name"), textAt("email")};
}

}  // namespace facets
