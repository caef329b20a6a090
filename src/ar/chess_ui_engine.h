#pragma once
// The chess board: its 32 pieces copied from two template sets, and the
// conversions between cells, world points, ray hits and cell names
// (ar/pure/chess.h).
#include <QString>
#include <QVariantList>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <array>

#include "ar/pure/chess.h"
#include "platform/behaviour.h"

namespace facets {

class ChessUiEngine : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
  // Piece templates indexed by kind (King, Queen, Rook, Knight, Bishop, Pawn).
  Q_PROPERTY(QVariantList whitePieceTemplates READ whitePieceTemplates WRITE setWhitePieceTemplates NOTIFY templatesChanged)
  Q_PROPERTY(QVariantList blackPieceTemplates READ blackPieceTemplates WRITE setBlackPieceTemplates NOTIFY templatesChanged)
  // Where the copies go (by default each template's own place).
  Q_PROPERTY(QObject* pieces READ pieces WRITE setPieces NOTIFY templatesChanged)
 public:
  using Behaviour::Behaviour;

  std::array<ar::chess::Kind, 8> setup = ar::chess::kSetup;

  // Sets the pieces up when the scene starts.
  void start() override;

  // Places a new set of 32 pieces, each copy at its cell's x and z and its
  // template's own height; names them like "white_Queen_D1".
  Q_INVOKABLE void SetupPieces();
  // The cell hit by a ray against the scene's colliders within 100 units, or -1.
  int RaycastCell(const Ray& ray) const;
  Q_INVOKABLE int RaycastCell(const QVector3D& origin, const QVector3D& direction) const {
    return RaycastCell(Ray{origin, direction});
  }
  // The board's cell a ray meets within 100 units, seen through any pieces
  // in its way, or -1.
  int boardCell(const Ray& ray) const;
  // The piece of this board standing on a cell, other than `except`; none
  // when the cell is free.
  Node pieceOn(int cell, const Node& except = {}) const;
  Q_INVOKABLE static QVector3D ToWorldPoint(int cell);
  Q_INVOKABLE static QString GetCellString(int cell);

  QVariantList whitePieceTemplates() const { return white_; }
  void setWhitePieceTemplates(const QVariantList& t);
  QVariantList blackPieceTemplates() const { return black_; }
  void setBlackPieceTemplates(const QVariantList& t);
  QObject* pieces() const { return pieces_.object(); }
  void setPieces(QObject* node);

 signals:
  void templatesChanged();

 private:
  Node templateOf(bool white, ar::chess::Kind kind) const;
  bool isPiece(const Node& n) const;

  QVariantList white_, black_;
  Node pieces_;
};

}  // namespace facets
