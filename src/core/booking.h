#pragma once
// The booking rules of the activity screens, run with the screen's services
// object: its timer's reading goes into the part's counter, the timer stops
// and the profile is saved.
#include <QString>
#include <cstdint>

namespace facets {

class FunctionsClass;

namespace booking {

// Add rule (AR screens, vocabulary cards), the screens' ChangeSAVEData: with
// a counter, a first visit (counter still 0) counts the part as done and the
// seconds are added; without one nothing is booked. Then the timer stops,
// the profile is written and `scene` is loaded.
void addRule(FunctionsClass& functions, std::int32_t* counter, std::int32_t& doneCount, const QString& scene);

// Replace rule (lesson parts, on a win): the counter takes the reading, the
// first win counts in ww_feitas and sets the stamp; the timer stops unless
// `stopTimer` is false; the profile is written and the screen stays.
void replaceRule(FunctionsClass& functions, std::int32_t& counter, bool& stamp, bool stopTimer = true);

}  // namespace booking
}  // namespace facets
