#pragma once
// ManageDragAndDrop: one draggable object of the lesson's drag-and-drop
// panel. The layout calls BeginDrag, Drag and Drop from the object's
// pointer drag; dropped near one of the three slots the object snaps onto
// it and sends the slot's former occupant home.
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

class windowtotheworld;

class ManageDragAndDrop : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
 public:
  using Behaviour::Behaviour;

  Node slot1, slot2, slot3;
  QPointF startPosition;
  windowtotheworld* ww = nullptr;
  Node getTarget;

  void start() override;
  void update(float dt) override;

  Q_INVOKABLE void BeginDrag();
  // The pointer, in screen pixels from the bottom-left corner.
  Q_INVOKABLE void Drag(double x, double y);
  Q_INVOKABLE void Drop();

 private:
  void firstRun();
  bool ran_ = false;
};

}  // namespace facets
