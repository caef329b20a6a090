// Node over a Qt Quick item: screen pixels, y up, centre-based,
// counter-clockwise; Qt Quick's top-left, y-down, clockwise inside.
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/log.h"
#include "platform/node_kind.h"

namespace facets::detail {
namespace {

// The const_cast lets const queries and setters share one helper. The result is null for anything
// but an item, which attach() uses to refuse a parent.
QQuickItem* item(const QObject* o) { return qobject_cast<QQuickItem*>(const_cast<QObject*>(o)); }

// A scroll view's declared children live in its content item.
QQuickItem* declaredParent(QQuickItem* i) {
  // Matched by class name, which also covers types derived from Flickable, such as ListView.
  if (i->inherits("QQuickFlickable"))
    if (auto* content = i->property("contentItem").value<QQuickItem*>()) return content;
  return i;
}

QPointF centre(const QQuickItem* i) { return {i->width() / 2, i->height() / 2}; }

// Holds no state: every call works on the object passed in, so one shared instance serves all
// items.
class ItemKind final : public NodeKind {
 public:
  bool is3D() const override { return false; }

  bool visible(const QObject* o) const override { return item(o)->property("visible").toBool(); }
  void setVisible(QObject* o, bool on) const override { item(o)->setVisible(on); }
  bool shown(const QObject* o) const override { return item(o)->isVisible(); }

  QObject* parent(const QObject* o) const override { return item(o)->parentItem(); }

  // Scene nodes come before the child items in the list. Items whose name starts with the platform
  // prefix are left out, so searches and child indices never meet them.
  QList<QObject*> children(const QObject* o) const override {
    QList<QObject*> out;
    QQuickItem* i = item(o);
    // A View3D's children are its scene's nodes.
    if (isView3D(i))
      if (QObject* root = sceneRootOf(i)) out = spatialKind().children(root);
    for (QQuickItem* c : declaredParent(i)->childItems())
      if (!c->objectName().startsWith(QLatin1String(kPlatformItemPrefix))) out.push_back(c);
    return out;
  }

  bool attach(QObject* o, QObject* parent) const override {
    QQuickItem* newParent = item(parent);
    if (!newParent) return false;
    // Two parents are set: the QObject parent governs lifetime, the parent item governs drawing
    // and coordinates.
    item(o)->setParent(newParent);
    item(o)->setParentItem(newParent);
    return true;
  }

  bool adopt(QObject* o, QObject* parent) const override {
    // Must be read before attach(), since an item's x and y are relative to its parent. An item at
    // x 250 under a parent at 100 gets x 50 under one at 300. Only the centre is kept; rotation
    // and scale then follow the new parent.
    const QPointF world = planePosition(o);
    if (!attach(o, parent)) return false;
    setPlanePosition(o, world);
    return true;
  }

  QPointF planePosition(const QObject* o) const override {
    const QQuickItem* i = item(o);
    return toScreen(i, centre(i));
  }
  void setPlanePosition(QObject* o, QPointF screen) const override {
    QQuickItem* i = item(o);
    QQuickItem* parentItem = i->parentItem();
    // Without a parent item the local coordinates are the scene's, so only y is flipped.
    const QPointF local = parentItem ? fromScreen(parentItem, screen) : QPointF(screen.x(), screenHeight(i) - screen.y());
    // Qt Quick places the top-left corner, so half the size comes off. In a window 720 high, under
    // a parent filling it, a 40×20 item sent to (100, 700) has local centre (100, 20) and lands at
    // (80, 10).
    i->setPosition(local - centre(i));
  }
  QVector3D position(const QObject* o) const override {
    const QPointF p = planePosition(o);
    return {float(p.x()), float(p.y()), 0.0f};
  }
  void setPosition(QObject* o, const QVector3D& world) const override { setPlanePosition(o, world.toPointF()); }

  // Qt Quick counts clockwise as positive, so the sign changes on reading and writing alike.
  double rotationZ(const QObject* o) const override { return -item(o)->rotation(); }
  void setRotationZ(QObject* o, double degrees) const override { item(o)->setRotation(-degrees); }
  QVector3D eulerRotation(const QObject* o) const override { return {0, 0, float(rotationZ(o))}; }
  void setEulerRotation(QObject* o, const QVector3D& degrees) const override {
    // A tilt about x or y is logged and dropped, but the z part below still applies.
    if (!qFuzzyIsNull(degrees.x()) || !qFuzzyIsNull(degrees.y()))
      log::write(QStringLiteral("<facets>%1 turns only about the axis facing the viewer").arg(o->objectName()));
    setRotationZ(o, degrees.z());
  }
  QQuaternion orientation(const QObject* o) const override {
    return QQuaternion::fromAxisAndAngle(0, 0, 1, float(rotationZ(o)));
  }
  // Goes through Euler angles, so a quaternion that tilts the item gets the same log line.
  void setOrientation(QObject* o, const QQuaternion& q) const override { setEulerRotation(o, q.toEulerAngles()); }

  double uniformScale(const QObject* o) const override { return item(o)->scale(); }
  void setUniformScale(QObject* o, double s) const override { item(o)->setScale(s); }
  QVector3D scale(const QObject* o) const override {
    const auto s = float(uniformScale(o));
    return {s, s, 1.0f};
  }
  void setScale(QObject* o, const QVector3D& s) const override { setUniformScale(o, s.x()); }

  QSizeF size(const QObject* o) const override { return item(o)->size(); }

  QPointF screenPosition(const QObject* o) const override { return planePosition(o); }
};

}  // namespace

const NodeKind& itemKind() {
  static const ItemKind kind;
  return kind;
}

double screenHeight(const QQuickItem* i) {
  // An item not yet in a window is measured against its topmost ancestor, so positions can be
  // computed before it is shown. They shift if the window's height differs from that ancestor's.
  if (QQuickWindow* w = i->window()) return w->height();
  const QQuickItem* root = i;
  while (root->parentItem()) root = root->parentItem();
  return root->height();
}

QPointF toScreen(const QQuickItem* i, QPointF local) {
  const QPointF scene = i->mapToScene(local);
  // Flips y against the full height: scene y 20 in a window 720 high becomes 700. fromScreen()
  // undoes this with the same height, so the two must change together.
  return {scene.x(), screenHeight(i) - scene.y()};
}

QPointF fromScreen(const QQuickItem* i, QPointF screen) {
  return i->mapFromScene(QPointF(screen.x(), screenHeight(i) - screen.y()));
}

}  // namespace facets::detail
