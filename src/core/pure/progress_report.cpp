/*
 * Turns the app state into form fields for the exchange and turns a downloaded JSON record back
 * into app state. Reading and applying are separate steps: readRecord checks the whole element and
 * builds a Record, and only then can apply change the state, so a refused answer leaves it as it
 * was. Counters travel as decimal text in the forms, while a download may hold them as text or as
 * JSON integers.
 */
#include "core/pure/progress_report.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "core/pure/text.h"

namespace facets::progress {
namespace {

// Relies on the suffix being capital letters A to Z: index 27 gives "AB" and so "ab".
std::string lowerSuffix(int index) {
  std::string s = cardCounterSuffix(index);
  for (char& c : s) c = char(c - 'A' + 'a');
  return s;
}

void addCounter(FormFields& f, std::string name, std::int32_t value) {
  f.emplace_back(std::move(name), std::to_string(value));
}

std::optional<std::int32_t> decimal(const nlohmann::json& v) {
  if (v.is_number_integer()) {
    // Unsigned values are tested as such first, because one above the 64-bit signed range would
    // turn negative in the signed read below.
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      if (u > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
      return std::int32_t(u);
    }
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return std::int32_t(i);
  }
  if (!v.is_string()) return std::nullopt;
  const std::string& s = v.get_ref<const std::string&>();
  const std::size_t digitsFrom = !s.empty() && s[0] == '-' ? 1 : 0;
  if (s.size() == digitsFrom) return std::nullopt;
  // from_chars would stop quietly at the first odd character, so "12a" is refused here, as are a
  // lone "-", a plus sign and spaces. Leading zeros pass: "007" is 7.
  for (std::size_t k = digitsFrom; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return std::nullopt;
  std::int32_t out = 0;
  const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (err != std::errc() || end != s.data() + s.size()) return std::nullopt;  // beyond 32 bits
  return out;
}

// Text is taken without its quotes; other values in their JSON spelling, so the number 12 becomes
// "12" and null becomes "null".
std::string asText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

FormFields uploadForm(const DataModel& m, const std::string& token) {
  FormFields f{{"myform_hash", token},
               {"app_id", "1"},
               {"Matricula", text::orEmpty(m.matricula)},
               {"Email", text::orEmpty(m.email)}};
  addCounter(f, "WW_Feitas", m.ww_feitas);
  addCounter(f, "WW_Total", m.ww_total);
  const std::int32_t ww[] = {m.ww_tempoA, m.ww_tempoB, m.ww_tempoC, m.ww_tempoD};
  for (int k = 0; k < 4; ++k) addCounter(f, "WW_Tempo" + cardCounterSuffix(k), ww[k]);
  addCounter(f, "AR_Feitas", m.ar_feitas);
  addCounter(f, "AR_Total", m.ar_total);
  addCounter(f, "AR_TempoA", m.ar_tempoA);
  addCounter(f, "AR_TempoB", m.ar_tempoB);
  addCounter(f, "MV_Feitas", m.mv_feitas);
  addCounter(f, "MV_Total", m.mv_total);
  for (int k = 0; k < 28; ++k) addCounter(f, "MV_Tempo" + cardCounterSuffix(k), m.mv_tempo[std::size_t(k)]);
  return f;
}

FormFields downloadForm(const DataModel& m, const std::string& token) {
  return {{"myform_hash", token},
          {"app_id", "1"},
          {"matricula", text::orEmpty(m.matricula)},
          {"email", text::orEmpty(m.email)}};
}

std::string confirmationPart(std::string_view body) { return text::mid(body, 1, 16); }

bool saveConfirmed(std::string_view body) {
  // 17 is the skipped first character plus the 16 compared. Characters are counted, not bytes,
  // since "ó" takes two bytes in UTF-8.
  return text::length(body) >= 17 && confirmationPart(body) == "relatório salvo!";
}

std::optional<Record> readRecord(const nlohmann::json& o, std::string* why) {
  const auto refuse = [&](std::string reason) -> std::optional<Record> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (!o.is_object()) return refuse("the first element is not an object");
  Record r;
  for (const char* key : {"id", "data", "app_id", "cod_aluno", "email"}) {
    if (!o.contains(key)) return refuse(std::string("no \"") + key + "\"");
    r.identity.emplace_back(key, asText(o.at(key)));
  }
  // Required counters, then times that default to 0.
  const auto counter = [&](const std::string& key, bool required, std::int32_t& out) -> bool {
    const auto it = o.find(key);
    // Only a missing key falls back to 0. An optional time that is present but malformed still
    // refuses the whole record.
    if (it == o.end()) {
      if (required) {
        if (why) *why = "no \"" + key + "\"";
        return false;
      }
      out = 0;
      return true;
    }
    const auto v = decimal(*it);
    if (!v) {
      if (why) *why = "\"" + key + "\" is not a 32-bit decimal integer: " + it->dump();
      return false;
    }
    out = *v;
    return true;
  };
  const std::string ww = "window-to-the-world_", ar = "augmented-reality_", mv = "my-vocabulary_";
  if (!counter(ww + "completude_feito", true, r.ww_feitas) || !counter(ww + "completude_total", true, r.ww_total))
    return std::nullopt;
  for (int k = 0; k < 4; ++k)
    if (!counter(ww + "tempo_" + lowerSuffix(k), false, r.ww_tempo[k])) return std::nullopt;
  if (!counter(ar + "completude_feito", true, r.ar_feitas) || !counter(ar + "completude_total", true, r.ar_total))
    return std::nullopt;
  // These keys contain "completude_tempo_", unlike the plain "tempo_" of the other two groups.
  for (int k = 0; k < 2; ++k)
    if (!counter(ar + "completude_tempo_" + lowerSuffix(k), false, r.ar_tempo[k])) return std::nullopt;
  if (!counter(mv + "completude_feito", true, r.mv_feitas) || !counter(mv + "completude_total", true, r.mv_total))
    return std::nullopt;
  for (int k = 0; k < 28; ++k)
    if (!counter(mv + "tempo_" + lowerSuffix(k), false, r.mv_tempo[k])) return std::nullopt;
  // at() cannot throw here, because the required counter above has already found this key.
  r.mvTotalText = asText(o.at(mv + "completude_total"));
  return r;
}

// Takes over the counters only; the record's identity texts and mvTotalText are left for the
// caller.
void apply(const Record& r, DataModel& m) {
  m.localidade = 0;
  m.logado = true;
  const int f = r.ww_feitas;
  // A count of 2 sets the first two stamps and clears the others; a count outside 1 to 4 clears
  // all four.
  const bool stamps = f >= 1 && f <= 4;
  m.ww_selo1 = stamps && f >= 1;
  m.ww_selo2 = stamps && f >= 2;
  m.ww_selo3 = stamps && f >= 3;
  m.ww_selo4 = stamps && f >= 4;
  // The student's own photo and words (with the photo's rotation) live only
  // on this device: the school holds counters, so they are kept.
  m.ww_feitas = r.ww_feitas;
  m.ww_total = r.ww_total;
  m.ww_tempoA = r.ww_tempo[0];
  m.ww_tempoB = r.ww_tempo[1];
  m.ww_tempoC = r.ww_tempo[2];
  m.ww_tempoD = r.ww_tempo[3];
  m.ar_feitas = r.ar_feitas;
  m.ar_total = r.ar_total;
  m.ar_tempoA = r.ar_tempo[0];
  m.ar_tempoB = r.ar_tempo[1];
  m.mv_feitas = r.mv_feitas;
  m.mv_total = r.mv_total;
  for (int k = 0; k < 28; ++k) m.mv_tempo[std::size_t(k)] = r.mv_tempo[k];
}

}  // namespace facets::progress
