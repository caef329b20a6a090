/*
 * Replays reactions against a plain model of the scene, with no real clock. play() turns taps and
 * phases into due times, applies the steps due up to a given moment and returns the resulting
 * Scene, which the tests then inspect. Each call starts from the scene passed in, so a later
 * moment is reached by replaying from the first tap, not by continuing an earlier result.
 */
#include "ar/pure/reactions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace facets::ar {
namespace {

// The scene objects a reaction acts on.
struct Scene {
  // Looking up an absent name with operator[] gives false, or 0 in the maps below, so whatever is
  // visible before the first tap has to be seeded.
  std::map<std::string, bool, std::less<>> shown;
  std::map<std::string, int, std::less<>> parameter;  // "object.name"
  std::map<std::string, int, std::less<>> turned;     // degrees about the vertical axis
  std::vector<std::string> log;

  void apply(const ReactionStep& s) {
    const std::string object(s.object);
    switch (s.kind) {
      case ReactionStep::Kind::Show: shown[object] = true; break;
      case ReactionStep::Kind::Hide: shown[object] = false; break;
      case ReactionStep::Kind::Log: log.emplace_back(s.text); break;
      case ReactionStep::Kind::SetParameter: parameter[object + "." + std::string(s.text)] = s.value; break;
      // Turns add up, while a parameter is overwritten; overlapping taps therefore pile up angles
      // but not parameter values.
      case ReactionStep::Kind::Turn: turned[object] += s.value; break;
    }
  }
};

// The scene `until` seconds after the first tap, taps at `taps`: each tap's
// phases run at their own times; phases due at the same time run in tap order.
Scene play(const Reaction& r, const std::vector<double>& taps, double until, Scene scene = {}) {
  struct Due {
    double at;
    std::size_t tap, phase;
  };
  std::vector<Due> due;
  for (std::size_t t = 0; t < taps.size(); ++t) {
    double at = taps[t];
    for (std::size_t p = 0; p < r.phases.size(); ++p) {
      // A phase's delay counts from the phase before it, so waits of 2, 3 and 3 s fall due at 2, 5
      // and 8 s after the tap.
      at += r.phases[p].after;
      due.push_back({at, t, p});
    }
  }
  // The list is built tap by tap, and a stable sort keeps that order for equal times. An unstable
  // one could swap a Show and a Hide due together and change the outcome.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  for (const Due& d : due)
    if (d.at <= until)
      for (const ReactionStep& s : r.phases[d.phase].steps) scene.apply(s);
  return scene;
}

Scene restingTuesday() {
  Scene s;
  s.shown = {{"R2", false}, {"sujo", true}, {"limpo", false}, {"Bolhas", false}};
  return s;
}

// Taps do not restart or cancel a running chain. With taps at 0 and 1 the chains end at 2 and 3 s,
// so the kick is already 0 at 2 s while the second chain still has a second to go.
TEST(Reactions, MondayDoubleTapEndsEachKickTwoSecondsAfterItsTap) {
  const Reaction& r = reactions::monday();
  EXPECT_EQ(r.behaviour, "clickButons");
  const std::vector<double> taps = {0, 1};
  Scene s = play(r, taps, 1.5);
  EXPECT_TRUE(s.shown["R1"]);
  EXPECT_EQ(s.parameter["Pippa.kick"], 1);
  EXPECT_EQ(s.log, (std::vector<std::string>{"Clicked on monday", "Clicked on monday"}));
  // The first chain ends at 2 s, although the second tap came later.
  s = play(r, taps, 2.0);
  EXPECT_FALSE(s.shown["R1"]);
  EXPECT_EQ(s.parameter["Pippa.kick"], 0);
  // Tapping again during the wait shows R1 again; the second chain hides it at 3 s.
  s = play(r, {0, 1, 2.5}, 2.7);
  EXPECT_TRUE(s.shown["R1"]);
  s = play(r, {0, 1, 2.5}, 3.0);
  EXPECT_FALSE(s.shown["R1"]);
  EXPECT_EQ(s.parameter["Pippa.kick"], 0);
}

TEST(Reactions, TuesdayChainAt2And5And8Seconds) {
  const Reaction& r = reactions::tuesday();
  EXPECT_EQ(r.behaviour, "click_tuesday");
  EXPECT_EQ(duration(r), 8);
  struct Moment {
    double at;
    bool r2, bolhas, sujo, limpo;
    int wash, turned;
  };
  // Each change is sampled just before and exactly at its time. The last row is the resting scene
  // again, with the 45 degrees taken back.
  const Moment moments[] = {
      {0.0, true, false, true, false, 1, 45},  {1.9, true, false, true, false, 1, 45},
      {2.0, true, true, true, false, 1, 45},   {4.9, true, true, true, false, 1, 45},
      {5.0, true, false, false, true, 1, 45},  {7.9, true, false, false, true, 1, 45},
      {8.0, false, false, true, false, 0, 0},
  };
  for (const Moment& m : moments) {
    Scene s = play(r, {0}, m.at, restingTuesday());
    SCOPED_TRACE(m.at);
    EXPECT_EQ(s.shown["R2"], m.r2);
    EXPECT_EQ(s.shown["Bolhas"], m.bolhas);
    EXPECT_EQ(s.shown["sujo"], m.sujo);
    EXPECT_EQ(s.shown["limpo"], m.limpo);
    EXPECT_EQ(s.parameter["Pippa.wash"], m.wash);
    EXPECT_EQ(s.turned["Pippa"], m.turned);
  }
  EXPECT_EQ(play(r, {0}, 0, restingTuesday()).log, (std::vector<std::string>{"Clicked on tuesday"}));
}

TEST(Reactions, OverlappingTuesdayTapsTurnThePippaFurtherAndBackAsEachChainEnds) {
  const std::vector<double> taps = {0, 1, 1.5};
  // Three taps add 45 each, up to 135; their chains end at 8, 9 and 9.5 s and each takes 45 off,
  // leaving 0.
  const std::pair<double, int> angles[] = {{0, 45}, {1, 90}, {1.5, 135}, {7.9, 135}, {8, 90}, {9, 45}, {9.4, 45}, {9.5, 0}};
  for (const auto& [at, angle] : angles) EXPECT_EQ(play(reactions::tuesday(), taps, at).turned["Pippa"], angle) << at;
}

TEST(Reactions, ResponsesShowFromTheTapUntilTheirDelay) {
  struct Case {
    const Reaction& r;
    const char* behaviour;
    const char* response;
    double seconds;
  };
  const Case cases[] = {
      {reactions::monday(), "clickButons", "R1", 2},      {reactions::tuesday(), "click_tuesday", "R2", 8},
      {reactions::thursday(), "click_thursday", "R3", 5}, {reactions::friday(), "click_friday2", "R4", 5},
      {reactions::sunday(), "click_sunday", "R5", 5},
  };
  // The response must be visible at the tap and 0.01 s before the chain's full duration, and gone
  // exactly at it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.behaviour);
    EXPECT_EQ(c.r.behaviour, c.behaviour);
    EXPECT_EQ(duration(c.r), c.seconds);
    EXPECT_TRUE(play(c.r, {0}, 0).shown[c.response]);
    EXPECT_TRUE(play(c.r, {0}, c.seconds - 0.01).shown[c.response]);
    EXPECT_FALSE(play(c.r, {0}, c.seconds).shown[c.response]);
  }
  Scene friday = play(reactions::friday(), {0}, 0);
  EXPECT_EQ(friday.parameter["Chess.chess_anim"], 1);
  friday = play(reactions::friday(), {0}, 5);
  EXPECT_EQ(friday.parameter["Chess.chess_anim"], 0);
  // By 5 s the whole Thursday chain has run, so an empty log means none of its phases writes a
  // line.
  EXPECT_TRUE(play(reactions::thursday(), {0}, 5).log.empty());
}

}  // namespace
}  // namespace facets::ar
