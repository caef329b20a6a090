#pragma once
// The app state: one process-wide set of public fields that every screen
// controller reads and writes directly. A default-constructed DataModel holds
// the start values.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/pure/text.h"

namespace facets {

struct DataModel {
  std::string projectName = "userinfo_";
  std::int32_t totFiles = 0;
  std::optional<nlohmann::json> DB_Array;  // the content database's card list
  std::int32_t id_list = 0;
  // The board's item (position from 1) whose page the board shows when it
  // opens, then 0 again: the item just added. 0 shows the first page.
  std::int32_t id_item = 0;
  std::int32_t localidade = 0;
  Text matricula = "";
  Text email = "";
  bool logado = false;
  bool ww_selo1 = false;
  bool ww_selo2 = false;
  bool ww_selo3 = false;
  bool ww_selo4 = false;
  Text my_photo = "";
  std::int32_t ultima_rotacao = 0;
  Text PlayerCards_Array = "";
  std::int32_t ww_feitas = 0;
  std::int32_t ww_total = 4;
  std::int32_t ww_tempoA = 0;
  std::int32_t ww_tempoB = 0;
  std::int32_t ww_tempoC = 0;
  std::int32_t ww_tempoD = 0;
  std::int32_t ar_feitas = 0;
  std::int32_t ar_total = 2;
  std::int32_t ar_tempoA = 0;
  std::int32_t ar_tempoB = 0;
  std::int32_t mv_feitas = 0;
  std::int32_t mv_total = 27;
  // mv_tempoA ... mv_tempoZ, mv_tempoAA, mv_tempoAB: seconds on card 0 ... 27.
  std::array<std::int32_t, 28> mv_tempo{};
  std::array<Text, 100> users{};  // profile identifiers, filled from slot 0

  // The reset values of logout and profile deletion (LimpaDados): the totals
  // become 0, not their start values; projectName, totFiles and DB_Array stay.
  void reset();
};

// The process-wide app state.
DataModel& appState();

// "A", "B", ... "Z", "AA", "AB": the letter suffix of card counter `index`.
std::string cardCounterSuffix(int index);

}  // namespace facets
