#include "window/pure/lesson.h"

namespace facets::lesson {

bool quizRight(std::span<const bool> switches, std::span<const bool> key) {
  if (switches.size() != key.size()) return false;
  for (std::size_t k = 0; k < key.size(); ++k)
    if (switches[k] != key[k]) return false;
  return true;
}

// Every division of W or H truncates toward zero before it is added.
Point tabletPictureMove(Point p, int H) { return {p.x - 20, p.y + H / 22}; }
Point phoneSlotsMove(Point p, int H) { return {p.x, p.y - H / 10}; }
Point phoneColumnMove(Point child, Point above, int H) { return {child.x, above.y - H / 10}; }

int listaRise(int index, int H) {
  switch (index) {
    case 0: case 8: case 4: case 12: return H / 20;
    case 1: case 9: case 5: case 13: return H / 40;
    case 3: case 11: case 7: case 15: return -(H / 40);
    default: return 0;
  }
}

int lista2Rise(int index, int H) {
  switch (index) {
    case 0: case 9: case 5: case 14: return H / 20;
    case 1: case 10: case 6: case 15: return H / 40;
    case 3: case 12: return -(H / 40);
    case 4: case 13: return -(H / 20);
    case 8: case 17: return -(H / 40);
    default: return 0;
  }
}

}  // namespace facets::lesson
