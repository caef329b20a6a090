#include "window/pure/carousel.h"

#include <algorithm>

namespace facets::carousel {

bool isRight(int picture) { return std::find(kRight.begin(), kRight.end(), picture) != kRight.end(); }

float spacing(int W, float scale) { return scale * float(W / 3) + scale * float(W / 8); }
int speed(int W) { return W / (-100) + 2; }
int firstThreshold(int W) { return W / 3 - W; }
int nextThreshold(int posIni, int W) { return posIni - 500 - W + W / 2; }
bool recycles(double stripX, int posIni) { return stripX >= posIni - 200 && stripX <= posIni; }

std::vector<int> drawOrder(const std::function<int(int)>& draw) {
  std::vector<int> left(kPictures);
  for (int k = 0; k < kPictures; ++k) left[std::size_t(k)] = k;
  std::vector<int> order;
  order.reserve(kPictures);
  while (!left.empty()) {
    // A draw outside the range is clamped: every picture still comes once.
    const int num = std::clamp(draw(int(left.size())), 0, int(left.size()) - 1);
    order.push_back(left[std::size_t(num)]);
    left.erase(left.begin() + num);
  }
  return order;
}

std::pair<int, int> ends(std::span<const double> xs) {
  int left = 0, right = 0;
  for (int i = 1; i < int(xs.size()); ++i) {
    if (xs[std::size_t(i)] < xs[std::size_t(left)]) left = i;
    if (xs[std::size_t(i)] > xs[std::size_t(right)]) right = i;
  }
  return {left, right};
}

}  // namespace facets::carousel
