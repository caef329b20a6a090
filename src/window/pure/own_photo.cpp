#include "window/pure/own_photo.h"

#include <algorithm>
#include <cctype>

#include "core/pure/own_files.h"

namespace facets::own_photo {

std::string baseName(int year, int month, int day, int random) {
  return ownFileBase(kPrefix, year, month, day, random);
}

std::string extension(std::string_view path, std::string_view decodedFormat) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string_view own = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = own.find('.');
  if (dot != std::string_view::npos) {
    const std::string_view suffix = own.substr(dot);
    const auto plain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.'; };
    const auto named = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    if (std::all_of(suffix.begin(), suffix.end(), plain) && std::any_of(suffix.begin(), suffix.end(), named))
      return std::string(suffix);
  }
  std::string format(decodedFormat);
  std::transform(format.begin(), format.end(), format.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return "." + (format == "jpeg" ? std::string("jpg") : format);
}

Orientation orientation(int code) {
  static constexpr Orientation kRows[8] = {
      {"UP", 0, " \n rodei 4"},           {"DOWN", 180, " \n rodei 3"},
      {"LEFT", -90, " \n rodei 1"},       {"RIGHT", 90, " \n rodei 2"},
      {"UP_MIRRORED", 0, " \n rodei 4"},  {"DOWN_MIRRORED", 0, " \n rodei 4"},
      {"LEFT_MIRRORED", 0, " \n rodei 4"}, {"RIGHT_MIRRORED", 0, " \n rodei 4"},
  };
  return code >= 0 && code < 8 ? kRows[code] : kRows[0];
}

}  // namespace facets::own_photo
