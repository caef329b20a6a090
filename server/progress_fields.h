#pragma once
// The 40 progress counters: the upload's form field, the database column and
// the download's key of each, in upload order.
#include <string>
#include <vector>

namespace facets::service {

struct Counter {
  std::string field;   // upload form field, e.g. "WW_TempoA"
  std::string column;  // progress table column, e.g. "ww_tempo_a"
  std::string key;     // download key, e.g. "window-to-the-world_tempo_a"
};

const std::vector<Counter>& counters();

}  // namespace facets::service
