#include "ar/AR.h"

#include <algorithm>

#include "ar/pure/reactions.h"
#include "core/cues.h"
#include "core/pure/data_model.h"

namespace facets {

void RA::start() {
  ArActivity::start();
  info = object(QStringLiteral("info"));
  party_ = object(QStringLiteral("week_party"));
}

// The page's first frame compiles its pipelines (under software rendering
// most of a second): drawn behind the intro's veil from the intro's second
// frame on, it is ready when the child taps Start.
void RA::update(float) {
  if (pagePrepared_ || !obj1 || !grp_intro.shown()) return;
  if (++introFrames_ < 2) return;
  obj1.show();
  pagePrepared_ = true;
}

std::int32_t& RA::timeCounter() const { return appState().ar_tempoA; }

void RA::closeIntro() {
  grp_intro.hide();
  obj1.show();
}

void RA::closeInfo() { info.hide(); }

void RA::Click_RA2() { leave(QStringLiteral("AR2")); }

void RA::GotoMenu2() { leave(QStringLiteral("menu")); }

void RA::dayTapped(const ar::Reaction& day) {
  const auto& week = ar::reactions::week();
  if (std::find(week.begin(), week.end(), &day) == week.end()) return;
  const bool wasDone = weekDone();
  daysTapped_.insert(&day);
  if (wasDone || !weekDone()) return;
  party_.show();
  cues::play(cues::Cue::Stamp);
}

bool RA::weekDone() const { return daysTapped_.size() == ar::reactions::week().size(); }

void RA::closeParty() { party_.hide(); }

}  // namespace facets
