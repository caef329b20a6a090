#pragma once
// Names of the student's own files in the data folder (pictures and
// recordings) and the checks on names that come from outside.
#include <string>
#include <string_view>

namespace facets {

inline constexpr std::string_view kOwnPicturePrefix = "userImg_";
inline constexpr std::string_view kOwnRecordingPrefix = "userAudio_";
// The random part of an own file's name: uniform in [low, high).
inline constexpr int kOwnFileRandomLow = 10001;
inline constexpr int kOwnFileRandomHigh = 1005255;

// prefix, the local date as year, month and day without leading zeros, and
// the random number, run together: ("userImg_", 2020, 1, 5, 123456) gives
// "userImg_202015123456".
std::string ownFileBase(std::string_view prefix, int year, int month, int day, int random);

// The suffix under which a picked picture is stored: the file's own name
// (the path after its last folder separator) from its first "." to its end
// ("" when the name has no dot). A dot in a folder name does not count.
std::string pickedSuffix(std::string_view path);

// A name that stays a plain file name directly inside a folder: not empty,
// no folder separator, no NUL, not "." or "..".
bool isPlainFileName(std::string_view name);

// Rotation in degrees (counter-clockwise) that shows a picture upright, for
// the gallery picker's orientation code: 1 upside down, 2 turned left,
// 3 turned right; 0 (upright) and 4-7 (mirrored forms) give 0.
int rotationForOrientation(int code);

}  // namespace facets
