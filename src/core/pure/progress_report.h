#pragma once
// The progress messages' contents: the upload and download forms, the save
// confirmation, and reading a downloaded progress record.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/pure/data_model.h"
#include "core/pure/form.h"

namespace facets::progress {

// The upload form: token, "app_id", "Matricula", "Email" and the 40 counters.
FormFields uploadForm(const DataModel& m, const std::string& token);
// The download form: token, "app_id", "matricula", "email".
FormFields downloadForm(const DataModel& m, const std::string& token);

// Characters 2 to 17 of an upload answer are "relatório salvo!".
bool saveConfirmed(std::string_view body);
// Those 16 characters (fewer when the body is short).
std::string confirmationPart(std::string_view body);

// A downloaded record, checked whole before anything is applied.
struct Record {
  std::vector<std::pair<std::string, std::string>> identity;  // id, data, app_id, cod_aluno, email
  std::int32_t ww_feitas = 0, ww_total = 0;
  std::int32_t ww_tempo[4] = {};
  std::int32_t ar_feitas = 0, ar_total = 0;
  std::int32_t ar_tempo[2] = {};
  std::int32_t mv_feitas = 0, mv_total = 0;
  std::int32_t mv_tempo[28] = {};
  std::string mvTotalText;  // "my-vocabulary_completude_total" as sent
};

// Reads the first element of a download answer. Refuses (nullopt, with the
// reason in *why) an element that is not an object, lacks a required key,
// or holds a counter that is not a decimal integer of 32 bits (text of
// digits with an optional minus sign, or a JSON integer).
std::optional<Record> readRecord(const nlohmann::json& first, std::string* why);

// The download's changes to the app state: place 0, logged in, the stamps
// from the lesson parts done, every counter. The own photo, its rotation and
// the own vocabulary items stay as they are.
void apply(const Record& r, DataModel& m);

}  // namespace facets::progress
