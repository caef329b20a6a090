#include "core/pure/profile_listing.h"

#include <gtest/gtest.h>

namespace facets {
namespace {

TEST(ProfileListing, RuleForOneFileName) {
  struct Case {
    std::string fileName;
    ListingEntry::Kind kind;
    std::string rest;
    std::string id;
  };
  const Case cases[] = {
      {"userinfo_x.dat", ListingEntry::Ok, "x.dat", "x"},
      {"userinfo_.dat", ListingEntry::Invalid, ".dat", ""},
      {"notes.dat", ListingEntry::Skip, "", ""},
      {"userinfo_ana@example.com.dat", ListingEntry::Ok, "ana@example.com.dat", "ana@example.com"},
      // Characters, not bytes: "é.dat" is five characters (six bytes).
      {"userinfo_é.dat", ListingEntry::Ok, "é.dat", "é"},
      {"userinfo_joão😀.dat", ListingEntry::Ok, "joão😀.dat", "joão😀"},
      // The text after the first occurrence of the prefix.
      {"old_userinfo_userinfo_y.dat", ListingEntry::Ok, "userinfo_y.dat", "userinfo_y"},
      // Prefix and suffix letter for letter: these would open as other files.
      {"USERINFO_x.dat", ListingEntry::Skip, "", ""},
      {"userinfo_Big@x.com.DAT", ListingEntry::Skip, "", ""},
      {"userinfo_x.Dat", ListingEntry::Skip, "", ""},
      {"userinfo_x.dat.bak", ListingEntry::Skip, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    const ListingEntry e = examineProfileFileName(c.fileName, "userinfo_");
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.rest, c.rest);
    EXPECT_EQ(e.id, c.id);
  }
}

TEST(ProfileListing, CountsTheRestInCharacters) {
  // The identifier is the rest without its last four characters, however
  // many bytes they take; a rest without the suffix is no profile at all.
  EXPECT_EQ(examineProfileFileName("userinfo_çãõé", "userinfo_").kind, ListingEntry::Skip);
  const ListingEntry e = examineProfileFileName("userinfo_çãõéú.dat", "userinfo_");
  EXPECT_EQ(e.kind, ListingEntry::Ok);
  EXPECT_EQ(e.id, "çãõéú");
}

}  // namespace
}  // namespace facets
