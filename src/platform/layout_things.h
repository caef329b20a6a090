#pragma once
// Inside the layout checks: the things of a View3D's scene that the
// student taps or must see, as the view shows them. Platform code only.
//
// A thing is a named node of the scene: the nearest named node over a
// pickable model (a day's sign, a flying thing, a chess piece), or a node
// that declares `keepInFrame: true` (the character, the ball, the goal it
// is kicked into). Its bounds are those of the shown models under it.
#include <QRectF>
#include <QString>
#include <QVector3D>
#include <vector>

class QObject;
class QQuickItem;

namespace facets::layout::scene {

struct Thing {
  QObject* node = nullptr;
  QString name;          // its objectName
  bool tappable = false;  // it holds a pickable model
  bool keepInFrame = false;
  QRectF rect;           // its bounds as drawn, in the window
  bool behindCamera = false;  // a part of it lies behind the camera
  QVector3D low, high;   // its bounds in the scene (axis-aligned)
};

// The shown things of `view`'s scene, in declaration order. Projections
// need a view that has drawn a frame.
std::vector<Thing> thingsOf(QQuickItem* view);

}  // namespace facets::layout::scene
