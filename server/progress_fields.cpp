/*
 * Builds the table that gives each counter its three names. counters() makes it on the first call
 * and returns the same list from then on.
 */
#include "progress_fields.h"

#include <cctype>

namespace facets::service {
namespace {

std::string upper(std::string s) {
  // toupper() is undefined for negative char values other than EOF, hence the cast.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The order of the entries is the upload order, so they must not be moved. WW has 6, AR 4 and MV
// 30, which makes the 40.
std::vector<Counter> makeCounters() {
  std::vector<Counter> list = {
      {"WW_Feitas", "ww_feitas", "window-to-the-world_completude_feito"},
      {"WW_Total", "ww_total", "window-to-the-world_completude_total"},
  };
  for (const std::string letter : {"a", "b", "c", "d"})
    list.push_back({"WW_Tempo" + upper(letter), "ww_tempo_" + letter,
                    "window-to-the-world_tempo_" + letter});
  list.push_back({"AR_Feitas", "ar_feitas", "augmented-reality_completude_feito"});
  list.push_back({"AR_Total", "ar_total", "augmented-reality_completude_total"});
  // The augmented-reality time keys carry "completude_tempo", the others "tempo".
  for (const std::string letter : {"a", "b"})
    list.push_back({"AR_Tempo" + upper(letter), "ar_tempo_" + letter,
                    "augmented-reality_completude_tempo_" + letter});
  list.push_back({"MV_Feitas", "mv_feitas", "my-vocabulary_completude_feito"});
  list.push_back({"MV_Total", "mv_total", "my-vocabulary_completude_total"});
  std::vector<std::string> letters;
  for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
  // With a to z these make 28 time counters; "ab" becomes MV_TempoAB.
  letters.emplace_back("aa");
  letters.emplace_back("ab");
  for (const std::string& letter : letters)
    list.push_back({"MV_Tempo" + upper(letter), "mv_tempo_" + letter,
                    "my-vocabulary_tempo_" + letter});
  return list;
}

}  // namespace

const std::vector<Counter>& counters() {
  // A static local is initialised once, even when several threads call at the same time.
  static const std::vector<Counter> list = makeCounters();
  return list;
}

}  // namespace facets::service
