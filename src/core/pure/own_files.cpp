/*
 * Builds and checks file names as plain text, without touching the disk, and maps orientation
 * codes to degrees. ownFileBase adds no suffix; pickedSuffix can supply one.
 */
#include "core/pure/own_files.h"

namespace facets {

std::string ownFileBase(std::string_view prefix, int year, int month, int day, int random) {
  std::string name(prefix);
  for (int part : {year, month, day, random}) name += std::to_string(part);
  return name;
}

std::string pickedSuffix(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // The first dot counts, not the last: "a.tar.gz" gives ".tar.gz".
  const std::size_t dot = name.find('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

int rotationForOrientation(int code) {
  switch (code) {
    case 1: return 180;
    case 2: return -90;
    case 3: return 90;
    default: return 0;
  }
}

}  // namespace facets
