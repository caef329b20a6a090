#include "ar/pure/reactions.h"

namespace facets::ar {
namespace {

using K = ReactionStep::Kind;

ReactionStep show(std::string_view object) { return {K::Show, object, {}, 0}; }
ReactionStep hide(std::string_view object) { return {K::Hide, object, {}, 0}; }
ReactionStep logLine(std::string_view line) { return {K::Log, {}, line, 0}; }
ReactionStep set(std::string_view object, std::string_view parameter, int value) {
  return {K::SetParameter, object, parameter, value};
}
ReactionStep turn(std::string_view object, int degrees) { return {K::Turn, object, {}, degrees}; }

// Shows a response for a while.
Reaction responseFor(std::string_view behaviour, std::string_view response, double seconds) {
  return {behaviour, {{0, {show(response)}}, {seconds, {hide(response)}}}};
}

}  // namespace

namespace reactions {

const Reaction& monday() {
  static const Reaction r{"clickButons",
                          {{0, {show("R1"), logLine("Clicked on monday"), set("Pippa", "kick", 1)}},
                           {2, {set("Pippa", "kick", 0), hide("R1")}}}};
  return r;
}

const Reaction& tuesday() {
  static const Reaction r{
      "click_tuesday",
      {{0, {show("R2"), logLine("Clicked on tuesday"), turn("Pippa", 45), set("Pippa", "wash", 1)}},
       {2, {show("Bolhas")}},
       {3, {show("limpo"), hide("sujo"), hide("Bolhas")}},
       {3, {set("Pippa", "wash", 0), turn("Pippa", -45), hide("limpo"), show("sujo"), hide("R2")}}}};
  return r;
}

const Reaction& thursday() {
  static const Reaction r = responseFor("click_thursday", "R3", 5);
  return r;
}

const Reaction& friday() {
  static const Reaction r{"click_friday2",
                          {{0, {show("R4"), set("Chess", "chess_anim", 1)}},
                           {5, {set("Chess", "chess_anim", 0), hide("R4")}}}};
  return r;
}

const Reaction& sunday() {
  static const Reaction r = responseFor("click_sunday", "R5", 5);
  return r;
}

const std::vector<const Reaction*>& week() {
  static const std::vector<const Reaction*> days{&monday(), &tuesday(), &thursday(), &friday(), &sunday()};
  return days;
}

}  // namespace reactions

double duration(const Reaction& reaction) {
  double total = 0;
  for (const ReactionPhase& p : reaction.phases) total += p.after;
  return total;
}

}  // namespace facets::ar
