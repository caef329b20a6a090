#include "ar/chess_controls.h"

#include "ar/chess_ui_engine.h"
#include "ar/drag_drop_script.h"

namespace facets {

void ChessControls::start() {
  engine_ = component<ChessUiEngine>();
  drag_ = component<DragDropScript>();
  highlight = object(QStringLiteral("cell_highlight"));
  label = object(QStringLiteral("cell_name"));
  highlight.hide();
  label.hide();
  sceneView().onTapped(this, [this](const Hit& hit) { pointAt(hit.point); });
}

void ChessControls::pointAt(const QVector3D& world) {
  if (!engine_) return;
  const QVector3D eye = sceneView().camera().position3D();
  showCell(engine_->RaycastCell(Ray{eye, world - eye}));
}

void ChessControls::showCell(int cell) {
  if (cell < 0 || cell > 63) {
    highlight.hide();
    label.hide();
    return;
  }
  const QVector3D centre = ChessUiEngine::ToWorldPoint(cell);
  highlight.setPosition3D(QVector3D(centre.x(), highlight.position3D().y(), centre.z()));
  highlight.show();
  label.setText(ChessUiEngine::GetCellString(cell));
  // Beside the piece, not over it or the pieces in front of it: just in
  // front of the board's near edge (white's side, half a cell and the rim
  // past the first rank), under the cell's file.
  const QVector3D nearEdge = ChessUiEngine::ToWorldPoint(cell % 8) + QVector3D(4, -1, 0);
  const QVector3D onScreen = sceneView().project(nearEdge);
  label.setPosition(QPointF(onScreen.x(), onScreen.y() - label.height() / 2));
  label.show();
}

void ChessControls::update(float) {
  if (!drag_ || !engine_) return;
  if (drag_->isMouseDragging && !wasDragging_) {
    dragged_ = drag_->getTarget;
    pickedAt_ = dragged_.position3D();
  }
  if (!drag_->isMouseDragging && wasDragging_) land(dragged_);
  wasDragging_ = drag_->isMouseDragging;
}

void ChessControls::land(Node piece) {
  if (!piece) return;
  // The cell under the finger, seen through the pieces (the one moved too);
  // off the board or onto another piece, it goes back.
  const int cell = engine_->boardCell(sceneView().ray(pointer().position));
  if (cell < 0 || engine_->pieceOn(cell, piece)) {
    piece.setPosition3D(pickedAt_);
    return;
  }
  const QVector3D centre = ChessUiEngine::ToWorldPoint(cell);
  piece.setPosition3D(QVector3D(centre.x(), pickedAt_.y(), centre.z()));
  showCell(cell);
}

}  // namespace facets
