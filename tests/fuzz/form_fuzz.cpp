// The service's form decoder on any bytes: it never crashes, and a form it
// accepts survives encoding and decoding unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/pure/form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const auto fields = facets::decodeForm(body);
  if (!fields) return 0;
  const auto again = facets::decodeForm(facets::encodeForm(*fields));
  if (!again || *again != *fields) std::abort();
  return 0;
}
