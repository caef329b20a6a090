#pragma once
// The two rules that book an activity part's time into the app state.
#include <cstdint>

namespace facets {

struct DataModel;

// Add rule (AR screens, vocabulary cards): a part whose counter is still 0
// counts as done once more, then the seconds are added to the counter.
void bookAdd(std::int32_t& counter, std::int32_t& doneCount, std::int32_t seconds);

// Replace rule (lesson parts, on a win): the counter takes the seconds; the
// first win of the part (its stamp still false) counts it as done; the stamp
// is set.
void bookReplace(std::int32_t& counter, bool& stamp, std::int32_t& doneCount, std::int32_t seconds);

// The time counter of vocabulary card `card` (mv_tempoA ... mv_tempoAB), or
// nothing for an index outside 0-27.
std::int32_t* cardTimeCounter(DataModel& m, int card);

}  // namespace facets
