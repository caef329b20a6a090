#pragma once
// Drags any collider object of its 3D view by the pointer: a press picks the
// first collider under the pointer; while the button is held the object
// follows, keeping the point where it was grabbed under the pointer and its
// depth from the camera.
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

class DragDropScript : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
  // When set, only objects inside this node are dragged (a press on anything
  // else grabs nothing): a board stays put while its pieces move.
  Q_PROPERTY(QObject* within READ within WRITE setWithin NOTIFY withinChanged)
 public:
  using Behaviour::Behaviour;

  Node getTarget;
  bool isMouseDragging = false;
  QVector3D offsetValue;
  QVector3D positionOfScreen;

  void update(float dt) override;

  QObject* within() const { return within_.object(); }
  void setWithin(QObject* node);

 signals:
  void withinChanged();

 private:
  bool draggable(const Node& n) const;
  Node within_;
};

}  // namespace facets
