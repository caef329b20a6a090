/*
 * Books seconds into counters the caller passes by reference, under an add rule and a replace rule
 * that share one saturating sum. cardTimeCounter supplies such a counter for a card, and its null
 * result must be checked before booking.
 */
#include "core/pure/booking.h"

#include <limits>

#include "core/pure/data_model.h"

namespace facets {
namespace {

// Counters are 32-bit: a sum beyond the range stays at its end.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  // The 64-bit sum cannot overflow: 2147483647 + 1 is held exactly, then cut back to 2147483647.
  const std::int64_t sum = std::int64_t(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return std::int32_t(sum);
}

}  // namespace

void bookAdd(std::int32_t& counter, std::int32_t& doneCount, std::int32_t seconds) {
  // Tested before the addition, which would hide that the counter was 0.
  if (counter == 0) doneCount = saturatingAdd(doneCount, 1);
  counter = saturatingAdd(counter, seconds);
}

void bookReplace(std::int32_t& counter, bool& stamp, std::int32_t& doneCount, std::int32_t seconds) {
  counter = seconds;
  if (!stamp) doneCount = saturatingAdd(doneCount, 1);
  stamp = true;
}

std::int32_t* cardTimeCounter(DataModel& m, int card) {
  if (card < 0 || card >= int(m.mv_tempo.size())) return nullptr;
  return &m.mv_tempo[std::size_t(card)];
}

}  // namespace facets
