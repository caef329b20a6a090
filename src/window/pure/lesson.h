#pragma once
// The lesson's fixed rules: the answer keys of the two switch quizzes and
// the moves of the phone and tablet layouts. Standard C++ only.
#include <array>
#include <cstddef>
#include <span>

#include "platform/tablet.h"

namespace facets::lesson {

// Quiz 1 holds switches 1-8, quiz 2 switches 9-17; entry k is the state
// (on = true) that switch first + k must have.
inline constexpr int kQuiz1First = 1;
inline constexpr std::array<bool, 8> kQuiz1Key = {true, true, false, true, true, false, true, false};
inline constexpr int kQuiz2First = 9;
inline constexpr std::array<bool, 9> kQuiz2Key = {true, false, true, false, true, true, false, true, true};

// Right only when every switch is in the state its key gives.
bool quizRight(std::span<const bool> switches, std::span<const bool> key);

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

// Tablet layout: the move of each of the four pictures (its scale becomes
// kTabletPictureScale).
inline constexpr double kTabletPictureScale = 0.8;
Point tabletPictureMove(Point p, int H);

// Phone layout: a slot group falls by H/10.
Point phoneSlotsMove(Point p, int H);
// Phone layout: child j (1-5) of a button group goes H/10 below child j-1,
// which has already moved; `above` is that child's new position.
Point phoneColumnMove(Point child, Point above, int H);
// Phone layout: how far child `index` of `lista` (16 children) or `lista2`
// (18 children) moves up; 0 for the children that stay.
int listaRise(int index, int H);
int lista2Rise(int index, int H);

}  // namespace facets::lesson
