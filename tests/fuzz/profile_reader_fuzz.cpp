// The profile reader on arbitrary bytes: it must never read out of bounds,
// must say why it refuses, and what it accepts must survive a write and a
// second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/pure/profile_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto record = facets::readProfile(bytes, &why);
  if (!record) {
    if (why.empty()) std::abort();
    return 0;
  }
  const auto again = facets::readProfile(facets::writeProfile(*record));
  if (!again || !(*again == *record)) std::abort();
  return 0;
}
