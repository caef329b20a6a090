/*
 * Tests the exchange of a profile's progress as form fields going out and a JSON record coming in.
 * The form tests fix the order and encoding of the fields and the reply that counts as a confirmed
 * save. The record tests start from fullRecord(), change single keys, let readRecord parse and
 * check the result, and then let apply copy it into a DataModel. apply needs a successfully read
 * record, since the optional is dereferenced for it.
 */
#include "core/pure/progress_report.h"

#include <gtest/gtest.h>

namespace facets::progress {
namespace {

// Returns a fresh object on each call, so tests may erase or replace keys freely. The times differ
// from one another (10 to 13, 30 and 31, 100 to 127), so a value that lands in the wrong counter
// shows up.
nlohmann::json fullRecord() {
  nlohmann::json o = {{"id", "7"}, {"data", "2026-12-01"}, {"app_id", "1"}, {"cod_aluno", "20231234"},
                      {"email", "ana@example.com"},
                      {"window-to-the-world_completude_feito", "2"},
                      {"window-to-the-world_completude_total", "4"},
                      {"augmented-reality_completude_feito", "1"},
                      {"augmented-reality_completude_total", "2"},
                      {"augmented-reality_completude_tempo_a", "30"},
                      {"augmented-reality_completude_tempo_b", "31"},
                      {"my-vocabulary_completude_feito", "3"},
                      {"my-vocabulary_completude_total", "27"}};
  const char* ww[] = {"a", "b", "c", "d"};
  for (int k = 0; k < 4; ++k) o[std::string("window-to-the-world_tempo_") + ww[k]] = std::to_string(10 + k);
  for (int k = 0; k < 28; ++k) {
    std::string s = cardCounterSuffix(k);
    // The suffix comes in capitals while the record's keys are lower case: card 27 gives "AB" and
    // so the key ending in "_ab", with the value 127.
    for (char& c : s) c = char(c - 'A' + 'a');
    o["my-vocabulary_tempo_" + s] = std::to_string(100 + k);
  }
  return o;
}

TEST(ProgressForms, UploadSendsTheFortyCountersInOrder) {
  DataModel m;
  m.matricula = "NULL";
  m.email = "ana@example.com";
  m.ww_tempoC = 12;
  m.mv_tempo[27] = -5;
  const FormFields f = uploadForm(m, "TOKEN");
  // Four leading fields and 40 counters: 6 for WW, 4 for AR, 2 for MV and 28 card times. The card
  // times therefore start at index 16 and end at 43.
  ASSERT_EQ(f.size(), 44u);
  EXPECT_EQ(f[0], (std::pair<std::string, std::string>{"myform_hash", "TOKEN"}));
  EXPECT_EQ(f[1].first, "app_id");
  EXPECT_EQ(f[1].second, "1");
  EXPECT_EQ(f[2], (std::pair<std::string, std::string>{"Matricula", "NULL"}));
  EXPECT_EQ(f[3], (std::pair<std::string, std::string>{"Email", "ana@example.com"}));
  // Only a choice of fields is joined here; f[8] is WW_TempoC, the one WW time set above.
  EXPECT_EQ(encodeForm({f[4], f[5], f[8], f[10], f[11], f[14], f[15]}),
            "WW_Feitas=0&WW_Total=4&WW_TempoC=12&AR_Feitas=0&AR_Total=2&MV_Feitas=0&MV_Total=27");
  EXPECT_EQ(f[16].first, "MV_TempoA");
  EXPECT_EQ(f[41].first, "MV_TempoZ");
  EXPECT_EQ(f[42].first, "MV_TempoAA");
  EXPECT_EQ(f[43], (std::pair<std::string, std::string>{"MV_TempoAB", "-5"}));
  // The download form carries the same identity but no counters. Encoding turns "@" into %40.
  EXPECT_EQ(encodeForm(downloadForm(m, "TOKEN")), "myform_hash=TOKEN&app_id=1&matricula=NULL&email=ana%40example.com");
}

TEST(ProgressForms, SaveIsConfirmedByCharactersTwoToSeventeen) {
  struct Case {
    const char* body;
    bool saved;
  };
  // The first character may be anything, and what follows the phrase is ignored. The phrase has 16
  // characters but 17 bytes, because "ó" takes two.
  const Case cases[] = {
      {"\"relatório salvo!\"", true},
      {" relatório salvo!", true},
      {"xrelatório salvo! and more", true},
      {"relatório salvo!", false},   // nothing before the phrase
      {"\"relatório", false},        // short
      {"", false},
      {"\"relatorio salvo!\"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(saveConfirmed(c.body), c.saved) << c.body;
}

TEST(ProgressRecord, FillsEveryCounterAndTheStamps) {
  const auto r = readRecord(fullRecord(), nullptr);
  ASSERT_TRUE(r);
  DataModel m;
  // These members get values before apply so that the checks can tell what it overwrites
  // (localidade goes to 0) from what it leaves alone.
  m.localidade = 3;
  m.my_photo = "userImg_foto_1.jpg";
  m.PlayerCards_Array = "{...}";
  m.ultima_rotacao = 90;
  apply(*r, m);
  EXPECT_EQ(m.ww_feitas, 2);
  EXPECT_TRUE(m.ww_selo1);
  EXPECT_TRUE(m.ww_selo2);
  EXPECT_FALSE(m.ww_selo3);
  EXPECT_EQ(m.ww_tempoB, 11);
  EXPECT_EQ(m.ar_tempoB, 31);
  EXPECT_EQ(m.mv_tempo[0], 100);
  EXPECT_EQ(m.mv_tempo[27], 127);
  EXPECT_EQ(m.mv_total, 27);
  EXPECT_EQ(m.localidade, 0);
  EXPECT_TRUE(m.logado);
  // The own photo and words are only on this device: kept.
  EXPECT_EQ(m.my_photo, Text("userImg_foto_1.jpg"));
  EXPECT_EQ(m.PlayerCards_Array, Text("{...}"));
  EXPECT_EQ(m.ultima_rotacao, 90);
  EXPECT_EQ(r->mvTotalText, "27");
  EXPECT_EQ(r->identity[3], (std::pair<std::string, std::string>{"cod_aluno", "20231234"}));
}

TEST(ProgressRecord, StampsFollowThePartsDone) {
  // From 0 to 4 the count gives as many stamps. Outside that range no stamp is set, yet the number
  // is still stored: "5" leaves ww_feitas at 5 with 0 stamps.
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1}, {"3", 3}, {"4", 4}, {"5", 0}, {"-1", 0}};
  for (const auto& [f, stamps] : cases) {
    nlohmann::json o = fullRecord();
    o["window-to-the-world_completude_feito"] = f;
    DataModel m;
    apply(*readRecord(o, nullptr), m);
    EXPECT_EQ(int(m.ww_selo1) + m.ww_selo2 + m.ww_selo3 + m.ww_selo4, stamps) << f;
    EXPECT_EQ(m.ww_feitas, std::stoi(f));
  }
}

TEST(ProgressRecord, MissingTimesAreZero) {
  nlohmann::json o = fullRecord();
  o.erase("window-to-the-world_tempo_b");
  o.erase("augmented-reality_completude_tempo_a");
  o.erase("my-vocabulary_tempo_ab");
  DataModel m;
  // Starts at 9, so that a 0 afterwards shows that apply writes a missing time instead of skipping
  // it.
  m.ww_tempoB = 9;
  apply(*readRecord(o, nullptr), m);
  EXPECT_EQ(m.ww_tempoB, 0);
  EXPECT_EQ(m.ar_tempoA, 0);
  EXPECT_EQ(m.mv_tempo[27], 0);
}

TEST(ProgressRecord, RefusesWhatItCannotReadWhole) {
  struct Case {
    const char* what;
    const char* key;
    nlohmann::json value;  // null: remove the key
  };
  // Mixes keys that must be present with values that must be whole 32-bit numbers. A nullptr
  // becomes a JSON null, which the loop takes as the order to remove the key.
  const Case cases[] = {
      {"missing required id", "id", nullptr},
      {"missing required count", "my-vocabulary_completude_total", nullptr},
      {"not a number", "window-to-the-world_tempo_a", "ten"},
      {"a fraction", "augmented-reality_completude_feito", "1.5"},
      {"a plus sign", "my-vocabulary_tempo_c", "+3"},
      {"empty", "my-vocabulary_tempo_c", ""},
      {"beyond 32 bits", "my-vocabulary_tempo_d", "4294967296"},
      {"just beyond 32 bits", "my-vocabulary_tempo_d", "2147483648"},
      {"a JSON number beyond 32 bits", "my-vocabulary_tempo_d", 5000000000LL},
      {"an object", "window-to-the-world_completude_feito", nlohmann::json::object()},
  };
  for (const Case& c : cases) {
    nlohmann::json o = fullRecord();
    if (c.value.is_null())
      o.erase(c.key);
    else
      o[c.key] = c.value;
    std::string why;
    EXPECT_FALSE(readRecord(o, &why)) << c.what;
    // The reason must name the offending key.
    EXPECT_NE(why.find(c.key), std::string::npos) << c.what << ": " << why;
  }
  // An array is refused as a whole, since a record has to be an object.
  EXPECT_FALSE(readRecord(nlohmann::json::array(), nullptr));
  nlohmann::json edge = fullRecord();
  // Both ends of the 32-bit range are still accepted, and a plain JSON number is as good as a
  // text.
  edge["my-vocabulary_tempo_d"] = "2147483647";
  edge["my-vocabulary_tempo_e"] = "-2147483648";
  edge["my-vocabulary_tempo_f"] = 12;
  const auto r = readRecord(edge, nullptr);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->mv_tempo[3], 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not be
  // an int constant.
  EXPECT_EQ(r->mv_tempo[4], -2147483647 - 1);
  EXPECT_EQ(r->mv_tempo[5], 12);
}

}  // namespace
}  // namespace facets::progress
