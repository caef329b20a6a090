/*
 * Copies the stored members between the whole app state and a profile record, one function for
 * each direction. The two lists mirror each other, so a member added to the record needs a line in
 * both.
 */
#include "core/pure/player_data.h"

namespace facets {

// Starts from a default record, so a member without a line here would be stored with its start
// value.
PlayerData PlayerData::from(const DataModel& m) {
  PlayerData p;
  p.matricula = m.matricula;
  p.email = m.email;
  p.localidade = m.localidade;
  p.ww_selo1 = m.ww_selo1;
  p.ww_selo2 = m.ww_selo2;
  p.ww_selo3 = m.ww_selo3;
  p.ww_selo4 = m.ww_selo4;
  p.my_photo = m.my_photo;
  p.ultima_rotacao = m.ultima_rotacao;
  p.PlayerCards_Array = m.PlayerCards_Array;
  p.ww_feitas = m.ww_feitas;
  p.ww_total = m.ww_total;
  p.ww_tempoA = m.ww_tempoA;
  p.ww_tempoB = m.ww_tempoB;
  p.ww_tempoC = m.ww_tempoC;
  p.ww_tempoD = m.ww_tempoD;
  p.ar_feitas = m.ar_feitas;
  p.ar_total = m.ar_total;
  p.ar_tempoA = m.ar_tempoA;
  p.ar_tempoB = m.ar_tempoB;
  p.mv_feitas = m.mv_feitas;
  p.mv_total = m.mv_total;
  p.mv_tempo = m.mv_tempo;
  return p;
}

// Overwrites just the members named below; the rest of the app state, such as logado and users,
// keeps its values.
void PlayerData::copyTo(DataModel& m) const {
  m.matricula = matricula;
  m.email = email;
  m.localidade = localidade;
  m.ww_selo1 = ww_selo1;
  m.ww_selo2 = ww_selo2;
  m.ww_selo3 = ww_selo3;
  m.ww_selo4 = ww_selo4;
  m.my_photo = my_photo;
  m.ultima_rotacao = ultima_rotacao;
  m.PlayerCards_Array = PlayerCards_Array;
  m.ww_feitas = ww_feitas;
  m.ww_total = ww_total;
  m.ww_tempoA = ww_tempoA;
  m.ww_tempoB = ww_tempoB;
  m.ww_tempoC = ww_tempoC;
  m.ww_tempoD = ww_tempoD;
  m.ar_feitas = ar_feitas;
  m.ar_total = ar_total;
  m.ar_tempoA = ar_tempoA;
  m.ar_tempoB = ar_tempoB;
  m.mv_feitas = mv_feitas;
  m.mv_total = mv_total;
  m.mv_tempo = mv_tempo;
}

}  // namespace facets
