#pragma once
// The picture carousel's figures: the answer key, the strip's spacing,
// speed and recycling threshold, the random order and the ends of the strip.
// Standard C++ only.
#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace facets::carousel {

inline constexpr int kPictures = 23;
inline constexpr int kRightCount = 11;
inline constexpr std::array<int, kRightCount> kRight = {2, 5, 6, 7, 8, 10, 12, 13, 18, 19, 20};
bool isRight(int picture);

inline constexpr float kPhoneScale = 1.4f;
inline constexpr int kStartX = -1000;       // x of slot 0 when the strip is built
inline constexpr int kStartPosIni = -1000;  // pos_ini before the build sets it
inline constexpr int kStartSpeed = -5;

// S = scale * (W/3) + scale * (W/8), each division truncated first.
float spacing(int W, float scale);
// W/(-100) + 2 pixels per frame.
int speed(int W);
// The first recycling threshold: W/3 - W.
int firstThreshold(int W);
// The threshold after a recycle: pos_ini - 500 - W + W/2.
int nextThreshold(int posIni, int W);
// The strip's x lies within [pos_ini - 200, pos_ini].
bool recycles(double stripX, int posIni);

// The strip's order: slot i gets the picture drawn from the pictures not yet
// placed; `draw(n)` gives a uniform index in [0, n).
std::vector<int> drawOrder(const std::function<int(int)>& draw);

// The slots of the leftmost and the rightmost picture; on a tie the lowest
// slot. (0, 0) for no pictures.
std::pair<int, int> ends(std::span<const double> xs);

}  // namespace facets::carousel
