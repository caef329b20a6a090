/*
 * Holds the single app state, built on the first appState() call, and resets it in place so that
 * references to it stay valid.
 */
#include "core/pure/data_model.h"

namespace facets {

void DataModel::reset() {
  DataModel fresh;
  fresh.projectName = projectName;
  fresh.totFiles = totFiles;
  fresh.DB_Array = std::move(DB_Array);
  fresh.email = std::nullopt;
  fresh.PlayerCards_Array = std::nullopt;
  fresh.ww_total = 0;
  fresh.ar_total = 0;
  fresh.mv_total = 0;
  *this = std::move(fresh);
}

DataModel& appState() {
  static DataModel state;
  return state;
}

std::string cardCounterSuffix(int index) {
  if (index < 26) return std::string(1, char('A' + index));
  // Index 26 gives "AA" and 27 gives "AB".
  return std::string("A") + char('A' + index - 26);
}

}  // namespace facets
