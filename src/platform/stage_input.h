#pragma once
// The primary pointer (mouse button or first touch) as the frames see it:
// its position in screen pixels (origin bottom-left, y up), whether it is
// held, and whether it went down or up since the last frame.
#include <QPointF>

namespace facets {

struct Pointer {
  QPointF position;
  bool held = false;
  bool pressed = false;
  bool released = false;
};

}  // namespace facets
