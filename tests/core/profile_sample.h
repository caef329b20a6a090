#pragma once
// A profile record with every member away from its start and reset values
// (one text absent, negative integers), and an app state holding the same
// values, member by member, plus working values that are not stored.
#include "core/pure/data_model.h"
#include "core/pure/player_data.h"

namespace facets::test {

inline PlayerData sampleRecord() {
  PlayerData p;
  p.matricula = "2024001";
  p.email = "ana@example.com";
  p.localidade = 3;
  p.ww_selo1 = true;
  p.ww_selo3 = true;
  p.my_photo = std::nullopt;
  p.ultima_rotacao = -90;
  p.PlayerCards_Array = R"([{"imagem":"userImg_2024115_7.jpg"}])";
  p.ww_feitas = 2;
  p.ww_total = 5;
  p.ww_tempoA = 61;
  p.ww_tempoB = 62;
  p.ww_tempoC = 63;
  p.ww_tempoD = 64;
  p.ar_feitas = 1;
  p.ar_total = 3;
  p.ar_tempoA = 71;
  p.ar_tempoB = -72;
  p.mv_feitas = 5;
  p.mv_total = 28;
  for (int i = 0; i < 28; ++i) p.mv_tempo[std::size_t(i)] = 1000 + i;
  return p;
}

inline DataModel sampleModel() {
  DataModel m;
  m.matricula = "2024001";
  m.email = "ana@example.com";
  m.localidade = 3;
  m.ww_selo1 = true;
  m.ww_selo3 = true;
  m.my_photo = std::nullopt;
  m.ultima_rotacao = -90;
  m.PlayerCards_Array = R"([{"imagem":"userImg_2024115_7.jpg"}])";
  m.ww_feitas = 2;
  m.ww_total = 5;
  m.ww_tempoA = 61;
  m.ww_tempoB = 62;
  m.ww_tempoC = 63;
  m.ww_tempoD = 64;
  m.ar_feitas = 1;
  m.ar_total = 3;
  m.ar_tempoA = 71;
  m.ar_tempoB = -72;
  m.mv_feitas = 5;
  m.mv_total = 28;
  for (int i = 0; i < 28; ++i) m.mv_tempo[std::size_t(i)] = 1000 + i;
  // Not stored.
  m.projectName = "perfil_";
  m.totFiles = 7;
  m.DB_Array = nlohmann::json::array({{{"titulo", "Cores"}}});
  m.id_list = 5;
  m.logado = true;
  m.users.fill("someone");
  return m;
}

}  // namespace facets::test
