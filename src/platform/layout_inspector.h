#pragma once
// Checks of what a window shows, over its item tree: shown controls that
// overlap, texts that run into a control, texts cut, overflowing their box,
// too small or of too little contrast against what lies behind them, and
// things outside the window.
// In a 3D view, the things the student taps or must see (layout_things.h)
// count too: outside the window, under a control or a text, cutting through
// each other, or covered by the label that names them.
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace facets::layout {

struct Finding {
  QString kind;  // "overlap", "cut text", "outside", "small text", "contrast", "covered"
  QString what;  // the objects, by name, and the figures
  bool operator==(const Finding&) const = default;
};

struct Floors {
  double text = 12;     // every text, logical pixels (dp on a phone)
  double reading = 14;  // a wrapped text of a sentence or more
  double contrast = 4.5;
};

std::vector<Finding> inspect(QQuickWindow& window, const Floors& floors = {});

// The control that takes a tap at `at` (window pixels), if any: its name
// (the nearest object names) and the words it shows.
struct Target {
  QQuickItem* item = nullptr;
  QString name;
  QString label;
};
std::optional<Target> tapTargetAt(QQuickWindow& window, QPointF at);
// Every shown control under `at`, covered or not, the topmost first.
std::vector<QQuickItem*> controlsAt(QQuickWindow& window, QPointF at);

// WCAG contrast ratio of two opaque colours given as 0xRRGGBB, 1 to 21.
double contrastRatio(unsigned rgbA, unsigned rgbB);

}  // namespace facets::layout
