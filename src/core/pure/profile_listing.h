#pragma once
// The profile listing's rule for one file name of the data folder.
#include <string>

namespace facets {

struct ListingEntry {
  enum Kind {
    Skip,     // the name does not contain the prefix
    Invalid,  // the text after the prefix has 4 characters or fewer
    Ok,       // `id` is a profile identifier
  };
  Kind kind = Skip;
  std::string rest;  // the text after the first occurrence of the prefix (Invalid, Ok)
  std::string id;    // `rest` without its last 4 characters (Ok)
};

// Examines a file name (no folder) that the listing already matched against
// "*.dat"; `prefix` is the app state's projectName ("userinfo_").
ListingEntry examineProfileFileName(const std::string& fileName, const std::string& prefix);

}  // namespace facets
