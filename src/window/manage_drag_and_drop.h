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
  // The object lies on a slot whose picture it fits; how many drops so far
  // put it where it does not.
  Q_PROPERTY(bool fits READ fits NOTIFY fitsChanged)
  Q_PROPERTY(int shakes READ shakes NOTIFY shakesChanged)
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

  bool fits() const { return fits_; }
  int shakes() const { return shakes_; }

 private:
  void firstRun();
  void answer(int slot);
  void setFits(bool on);
  // The behaviour of another draggable object of the screen.
  ManageDragAndDrop* of(const Node& object) const;
  bool ran_ = false;
  bool fits_ = false;
  int shakes_ = 0;

 signals:
  void fitsChanged();
  void shakesChanged();
};

}  // namespace facets
