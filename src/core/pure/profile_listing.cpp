/*
 * Tests a file name's suffix, then its prefix, then the length left for an identifier.
 */
#include "core/pure/profile_listing.h"

#include "core/pure/text.h"

namespace facets {

ListingEntry examineProfileFileName(const std::string& fileName, const std::string& prefix) {
  ListingEntry e;
  if (!fileName.ends_with(kProfileSuffix)) return e;
  const auto at = fileName.find(prefix);
  if (at == std::string::npos) return e;
  e.rest = fileName.substr(at + prefix.size());
  // With prefix "userinfo_", "userinfo_ab.dat" leaves "ab.dat" and yields "ab"; "userinfo_.dat"
  // leaves four characters and is Invalid.
  const std::size_t chars = text::length(e.rest);
  if (chars <= 4) {
    e.kind = ListingEntry::Invalid;
    return e;
  }
  e.kind = ListingEntry::Ok;
  e.id = text::left(e.rest, chars - 4);
  return e;
}

}  // namespace facets
