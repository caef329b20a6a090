/*
 * Condenses the counters of a DataModel into a Summary with stamps, opened cards, capped minutes
 * and 3D progress. summarize() reads the model without changing it, and negative counters end up
 * as zero.
 */
#include "core/pure/progress_view.h"

#include <algorithm>
#include <cstdint>

namespace facets::progress_view {
namespace {

// Negative counters (a damaged file, a bad download) count as none.
std::int64_t minutes(std::initializer_list<std::int32_t> seconds) {
  // Seconds are added before dividing, so 30 s and 40 s make one minute rather than none; 64 bits
  // keep the sum from overflowing.
  std::int64_t sum = 0;
  for (std::int32_t s : seconds) sum += std::max<std::int32_t>(s, 0);
  return sum / 60;
}

}  // namespace

int starsFor(std::int32_t seconds) {
  if (seconds <= 0) return 0;
  if (seconds < 60) return 1;
  if (seconds < 180) return 2;
  return 3;
}

Summary summarize(const DataModel& m) {
  Summary s;
  s.stamps = {m.ww_selo1, m.ww_selo2, m.ww_selo3, m.ww_selo4};
  std::int64_t vocabulary = 0;
  for (std::size_t k = 0; k < m.mv_tempo.size(); ++k) {
    const int stars = starsFor(m.mv_tempo[k]);
    if (stars > 0) s.cards.push_back({int(k), stars});
    vocabulary += std::max<std::int32_t>(m.mv_tempo[k], 0);
  }
  s.vocabularyMinutes = int(std::min<std::int64_t>(vocabulary / 60, INT32_MAX));
  s.lessonMinutes = int(std::min<std::int64_t>(minutes({m.ww_tempoA, m.ww_tempoB, m.ww_tempoC, m.ww_tempoD}), INT32_MAX));
  s.arMinutes = int(std::min<std::int64_t>(minutes({m.ar_tempoA, m.ar_tempoB}), INT32_MAX));
  s.arTotal = std::max(m.ar_total, 0);
  // arTotal is already at least 0 here, so clamp's bounds stay in order.
  s.arDone = std::clamp(m.ar_feitas, 0, std::max(s.arTotal, 0));
  return s;
}

}  // namespace facets::progress_view
