#pragma once
// The profile record: the 50 stored members of the app state, in stored order.
#include <array>
#include <cstdint>

#include "core/pure/data_model.h"

namespace facets {

struct PlayerData {
  Text matricula;
  Text email;
  std::int32_t localidade = 0;
  bool ww_selo1 = false, ww_selo2 = false, ww_selo3 = false, ww_selo4 = false;
  Text my_photo;
  std::int32_t ultima_rotacao = 0;
  Text PlayerCards_Array;
  std::int32_t ww_feitas = 0, ww_total = 0, ww_tempoA = 0, ww_tempoB = 0, ww_tempoC = 0, ww_tempoD = 0;
  std::int32_t ar_feitas = 0, ar_total = 0, ar_tempoA = 0, ar_tempoB = 0;
  std::int32_t mv_feitas = 0, mv_total = 0;
  std::array<std::int32_t, 28> mv_tempo{};  // mv_tempoA ... mv_tempoAB

  static PlayerData from(const DataModel& m);
  // Copies the 50 members into the app state (logado is not a member).
  void copyTo(DataModel& m) const;

  bool operator==(const PlayerData&) const = default;
};

}  // namespace facets
