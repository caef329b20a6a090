#pragma once
// What the student does with the chess board: a tap on the board lights up
// the cell and shows its name; a piece moved with DragDropScript lands on
// the centre of the cell under the finger, or goes back where it was when it
// is let go off the board or over a cell another piece stands on.
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

class ChessUiEngine;
class DragDropScript;

class ChessControls : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
 public:
  using Behaviour::Behaviour;

  Node highlight;  // "cell_highlight": a glowing square over a cell
  Node label;      // "cell_name": the cell's name over the board

  void start() override;
  void update(float dt) override;
  // Lights up the cell a ray from the camera through `world` falls in.
  void pointAt(const QVector3D& world);

 private:
  void showCell(int cell);
  void land(Node piece);

  ChessUiEngine* engine_ = nullptr;
  DragDropScript* drag_ = nullptr;
  bool wasDragging_ = false;
  Node dragged_;
  QVector3D pickedAt_;
};

}  // namespace facets
