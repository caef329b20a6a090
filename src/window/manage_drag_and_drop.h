#pragma once
// ManageDragAndDrop: one draggable object of the lesson's drag-and-drop
// panel. The layout calls BeginDrag, Drag and Drop from the object's
// pointer drag; dropped near one of the three slots the object snaps onto
// it and sends the slot's former occupant home. Each drop on a slot says at
// once whether the word fits the slot's picture (the slot's property `fits`
// names the object it wants), and the panel counts those that fit.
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
  void answer(int slot);
  bool ran_ = false;
};

}  // namespace facets
