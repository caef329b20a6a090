#include "ar/chess_ui_engine.h"

#include "platform/log.h"

namespace facets {
namespace {

const char* kindName(ar::chess::Kind k) {
  static const char* names[] = {"King", "Queen", "Rook", "Knight", "Bishop", "Pawn"};
  return names[int(k)];
}

}  // namespace

void ChessUiEngine::setWhitePieceTemplates(const QVariantList& t) {
  white_ = t;
  emit templatesChanged();
}

void ChessUiEngine::setBlackPieceTemplates(const QVariantList& t) {
  black_ = t;
  emit templatesChanged();
}

void ChessUiEngine::setPieces(QObject* node) {
  pieces_ = Node(node);
  emit templatesChanged();
}

void ChessUiEngine::start() { SetupPieces(); }

Node ChessUiEngine::templateOf(bool white, ar::chess::Kind kind) const {
  const QVariantList& list = white ? white_ : black_;
  const int k = int(kind);
  return k < list.size() ? Node(list[k].value<QObject*>()) : Node();
}

void ChessUiEngine::SetupPieces() {
  for (const ar::chess::Placement& p : ar::chess::startingPlacements()) {
    const ar::chess::Kind kind = p.cell < 8 || p.cell >= 56 ? setup[std::size_t(ar::chess::fileOf(p.cell))] : p.kind;
    const Node tmpl = templateOf(p.white, kind);
    if (!tmpl) {
      log::write(QStringLiteral("<facets>chess: no %1 %2 template").arg(QLatin1String(p.white ? "white" : "black"),
                                                                        QLatin1String(kindName(kind))));
      continue;
    }
    Node copy = tmpl.instantiate(pieces_);
    if (!copy) continue;
    const ar::Vec3 at = ar::chess::toWorldPoint(p.cell);
    copy.setPosition3D(QVector3D(float(at.x), copy.position3D().y(), float(at.z)));
    copy.setName(QStringLiteral("%1_%2_%3").arg(QLatin1String(p.white ? "white" : "black"), QLatin1String(kindName(kind)),
                                                GetCellString(p.cell)));
    copy.show();
  }
}

int ChessUiEngine::RaycastCell(const Ray& ray) const {
  const std::optional<Hit> hit = sceneView().rayCast(ray, ar::chess::kRayLength);
  if (!hit) return ar::chess::cellOfHit(std::nullopt);
  return ar::chess::cellOfHit(ar::chess::RayHit{{hit->point.x(), hit->point.y(), hit->point.z()}, hit->distance});
}

int ChessUiEngine::boardCell(const Ray& ray) const {
  for (const Hit& hit : sceneView().rayCastAll(ray, ar::chess::kRayLength)) {
    if (isPiece(hit.object)) continue;
    return ar::chess::cellOfHit(ar::chess::RayHit{{hit.point.x(), hit.point.y(), hit.point.z()}, hit.distance});
  }
  return -1;
}

Node ChessUiEngine::pieceOn(int cell, const Node& except) const {
  if (cell < 0 || !pieces_) return {};
  for (int i = 0; i < pieces_.childCount(); ++i) {
    const Node piece = pieces_.child(i);
    if (!piece || piece == except || !piece.active()) continue;
    const QVector3D at = piece.position3D();
    if (ar::chess::cellAt({at.x(), at.y(), at.z()}) == cell) return piece;
  }
  return {};
}

bool ChessUiEngine::isPiece(const Node& n) const {
  if (!pieces_) return false;
  for (Node p = n.parent(); p; p = p.parent())
    if (p == pieces_) return true;
  return false;
}

QVector3D ChessUiEngine::ToWorldPoint(int cell) {
  const ar::Vec3 p = ar::chess::toWorldPoint(cell);
  return QVector3D(float(p.x), float(p.y), float(p.z));
}

QString ChessUiEngine::GetCellString(int cell) { return QString::fromStdString(ar::chess::cellString(cell)); }

}  // namespace facets
