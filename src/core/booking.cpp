/*
 * Passes the screen's timer reading to the pure booking rules, then toggles the timer and saves.
 */
#include "core/booking.h"

#include "core/functions_class.h"
#include "core/pure/booking.h"
#include "core/pure/data_model.h"

namespace facets::booking {

void addRule(FunctionsClass& functions, std::int32_t* counter, std::int32_t& doneCount, const QString& scene) {
  if (counter) bookAdd(*counter, doneCount, functions.MeuTimer);
  functions.ChangeTimer();
  functions.Save(scene);
}

void replaceRule(FunctionsClass& functions, std::int32_t& counter, bool& stamp, bool stopTimer) {
  bookReplace(counter, stamp, appState().ww_feitas, functions.MeuTimer);
  if (stopTimer) functions.ChangeTimer();
  // Saving comes last so that the profile holds the new ww_feitas; the empty scene opens no
  // screen.
  functions.Save(QString());
}

}  // namespace facets::booking
