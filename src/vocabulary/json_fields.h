#pragma once
// Reading the content database's and the board's JSON objects without
// trusting their shape: a missing key or a value of another type reads as
// nothing.
#include <QString>
#include <nlohmann/json.hpp>
#include <string>

namespace facets::json_fields {

// The value of `key` in `object`, or null.
inline const nlohmann::json& member(const nlohmann::json& object, const char* key) {
  static const nlohmann::json none;
  if (!object.is_object()) return none;
  const auto it = object.find(key);
  return it == object.end() ? none : *it;
}

// A text member, or "" when it is missing or not a text.
inline std::string string(const nlohmann::json& object, const char* key) {
  const nlohmann::json& v = member(object, key);
  return v.is_string() ? v.get<std::string>() : std::string();
}
inline QString text(const nlohmann::json& object, const char* key) {
  return QString::fromStdString(string(object, key));
}

}  // namespace facets::json_fields
