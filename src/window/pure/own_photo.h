#pragma once
// The lesson photo's rules: its file name, the extension taken from the
// picked file and the picker's orientation table. Standard C++ only.
#include <string>
#include <string_view>

namespace facets::own_photo {

inline constexpr std::string_view kPrefix = "userImg_foto_";
// The random part: uniform in [low, high).
inline constexpr int kRandomLow = 10001;
inline constexpr int kRandomHigh = 10065255;

// "userImg_foto_" + year, month, day without leading zeros + random part.
std::string baseName(int year, int month, int day, int random);

// The extension of a picked file: its own name (never a folder's) from the
// first "."; when that is missing or holds anything but letters, digits and
// dots, "." + `decodedFormat` ("jpeg" gives ".jpg").
std::string extension(std::string_view path, std::string_view decodedFormat);

struct Orientation {
  const char* name;   // "UP", "DOWN", ...
  int rotation;       // degrees about z added to the photo; also its new rotation
  const char* text;   // appended to the diagnostic text
};
// The row of a picker orientation code; codes outside 0-7 are taken as UP.
Orientation orientation(int code);

}  // namespace facets::own_photo
