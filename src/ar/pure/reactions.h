#pragma once
// The day reactions of the week scenes: what a tap on a day's object shows,
// sets and writes, and what follows after fixed delays. Each reaction is a
// list of phases; a phase runs `after` seconds after the one before it (the
// first at the tap), its steps in order.
#include <string_view>
#include <vector>

namespace facets::ar {

struct ReactionStep {
  enum class Kind { Show, Hide, Log, SetParameter, Turn };
  Kind kind;
  std::string_view object;  // the scene object acted on (none for Log)
  std::string_view text;    // Log: the line; SetParameter: the parameter's name
  int value = 0;            // SetParameter: the value; Turn: degrees about the object's own vertical axis
};

struct ReactionPhase {
  double after;  // seconds after the previous phase (the tap for the first)
  std::vector<ReactionStep> steps;
};

struct Reaction {
  std::string_view behaviour;
  std::vector<ReactionPhase> phases;
};

namespace reactions {
const Reaction& monday();    // clickButons: R1, Pippa kicks
const Reaction& tuesday();   // click_tuesday: R2, Pippa turns and washes the dishes
const Reaction& thursday();  // click_thursday: R3
const Reaction& friday();    // click_friday2: R4, the chess board's animation
const Reaction& sunday();    // click_sunday: R5
// The five days of the week scenes, Monday first.
const std::vector<const Reaction*>& week();
}  // namespace reactions

// Seconds from the tap to the last phase.
double duration(const Reaction& reaction);

}  // namespace facets::ar
