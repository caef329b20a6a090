#pragma once
// The profile listing's rule for one file name of the data folder.
#include <string>
#include <string_view>

namespace facets {

// A profile file's name: the prefix, the identifier, this suffix.
inline constexpr std::string_view kProfileSuffix = ".dat";

struct ListingEntry {
  enum Kind {
    Skip,     // the name does not contain the prefix or does not end in ".dat"
    Invalid,  // the text after the prefix has 4 characters or fewer
    Ok,       // `id` is a profile identifier
  };
  Kind kind = Skip;
  std::string rest;  // the text after the first occurrence of the prefix (Invalid, Ok)
  std::string id;    // `rest` without its last 4 characters (Ok)
};

// Examines a file name (no folder) of the data folder; `prefix` is the app
// state's projectName ("userinfo_"). The prefix and ".dat" match letter for
// letter: "userinfo_a.DAT" is not a profile file (it would open as another).
ListingEntry examineProfileFileName(const std::string& fileName, const std::string& prefix);

}  // namespace facets
