// Node over a Qt Quick 3D node, through its public properties and QML
// methods: scene units, y up; Euler angles in degrees and quaternions as Qt
// Quick 3D has them. Part of the 3D screens' library (scene_3d.h). A dynamic rigid body is moved by resetting its body,
// since the physics world owns its transform.
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick3D/qquick3dobject.h>

#include "platform/node_kind.h"

namespace facets::detail {
namespace {

QQuick3DObject* node(const QObject* o) { return qobject_cast<QQuick3DObject*>(const_cast<QObject*>(o)); }

QVector3D vec(const QObject* o, const char* name) { return o->property(name).value<QVector3D>(); }
QQuaternion quat(const QObject* o, const char* name) { return o->property(name).value<QQuaternion>(); }

bool isSceneRoot(const QObject* o) { return o && o->inherits("QQuick3DSceneRootNode"); }

QVector3D fromScene(QObject* space, const QVector3D& world) {
  if (!space || isSceneRoot(space)) return world;
  QVector3D local;
  QMetaObject::invokeMethod(space, "mapPositionFromScene", Q_RETURN_ARG(QVector3D, local), Q_ARG(QVector3D, world));
  return local;
}

// A dynamic body that the physics world moves: placing it resets the body.
bool isFreeBody(const QObject* o) {
  return o->metaObject()->indexOfMethod("reset(QVector3D,QVector3D)") >= 0 && !o->property("isKinematic").toBool();
}

// The node's own values change at once too, so that what is read back (and
// a second placement in the same frame) sees the new place.
void place(QObject* o, const QVector3D& local, const QVector3D& euler) {
  o->setProperty("position", local);
  o->setProperty("eulerRotation", euler);
  QMetaObject::invokeMethod(o, "reset", Q_ARG(QVector3D, local), Q_ARG(QVector3D, euler));
}

QQuickItem* findView(QQuickItem* item, const QObject* root) {
  if (isView3D(item) && (sceneRootOf(item) == root || item->property("importScene").value<QObject*>() == root))
    return item;
  for (QQuickItem* c : item->childItems())
    if (QQuickItem* v = findView(c, root)) return v;
  return nullptr;
}

// What holds a 3D node put under `parent`: a node, or a View3D's scene.
QQuick3DObject* holder(QObject* parent) {
  if (auto* view = qobject_cast<QQuickItem*>(parent)) return isView3D(view) ? node(sceneRootOf(view)) : nullptr;
  return isSpatial(parent) ? node(parent) : nullptr;
}

class SpatialKind final : public NodeKind {
 public:
  bool is3D() const override { return true; }

  bool visible(const QObject* o) const override { return o->property("visible").toBool(); }
  void setVisible(QObject* o, bool on) const override { o->setProperty("visible", on); }
  bool shown(const QObject* o) const override {
    for (const QQuick3DObject* n = node(o); n && !isSceneRoot(n); n = n->parentItem())
      if (!n->property("visible").toBool()) return false;
    const QQuickItem* view = viewOf(o);
    return view && view->isVisible();
  }

  QObject* parent(const QObject* o) const override {
    QQuick3DObject* p = node(o)->parentItem();
    if (!p || isSceneRoot(p)) return viewOf(o);
    return p;
  }

  QList<QObject*> children(const QObject* o) const override {
    QList<QObject*> out;
    for (QQuick3DObject* c : node(o)->childItems())
      if (isSpatial(c)) out.push_back(c);
    return out;
  }

  bool attach(QObject* o, QObject* parent) const override {
    QQuick3DObject* target = holder(parent);
    if (!target) return false;
    node(o)->setParentItem(target);
    o->setParent(isSceneRoot(target) ? (isView3D(parent) ? parent : viewOf(o)) : target);
    return true;
  }

  bool adopt(QObject* o, QObject* parent) const override {
    QQuick3DObject* target = holder(parent);
    if (!target) return false;
    const QVector3D worldPosition = vec(o, "scenePosition");
    const QQuaternion worldRotation = quat(o, "sceneRotation");
    const QVector3D worldScale = vec(o, "sceneScale");
    attach(o, parent);
    const bool root = isSceneRoot(target);
    const QVector3D parentScale = root ? QVector3D(1, 1, 1) : vec(target, "sceneScale");
    const QQuaternion parentRotation = root ? QQuaternion() : quat(target, "sceneRotation");
    o->setProperty("position", fromScene(target, worldPosition));
    o->setProperty("rotation", parentRotation.inverted() * worldRotation);
    o->setProperty("scale", worldScale / parentScale);
    return true;
  }

  QVector3D position(const QObject* o) const override { return vec(o, "scenePosition"); }
  void setPosition(QObject* o, const QVector3D& world) const override {
    const QVector3D local = fromScene(node(o)->parentItem(), world);
    if (isFreeBody(o)) place(o, local, eulerRotation(o));
    else o->setProperty("position", local);
  }

  QPointF planePosition(const QObject* o) const override { return position(o).toPointF(); }
  void setPlanePosition(QObject* o, QPointF world) const override {
    setPosition(o, QVector3D(float(world.x()), float(world.y()), position(o).z()));
  }

  double rotationZ(const QObject* o) const override { return eulerRotation(o).z(); }
  void setRotationZ(QObject* o, double degrees) const override {
    QVector3D e = eulerRotation(o);
    e.setZ(float(degrees));
    setEulerRotation(o, e);
  }
  double uniformScale(const QObject* o) const override { return scale(o).x(); }
  void setUniformScale(QObject* o, double s) const override {
    const auto f = float(s);
    setScale(o, QVector3D(f, f, f));
  }

  QVector3D eulerRotation(const QObject* o) const override { return vec(o, "eulerRotation"); }
  void setEulerRotation(QObject* o, const QVector3D& degrees) const override {
    if (isFreeBody(o)) place(o, vec(o, "position"), degrees);
    else o->setProperty("eulerRotation", degrees);
  }
  QQuaternion orientation(const QObject* o) const override { return quat(o, "rotation"); }
  void setOrientation(QObject* o, const QQuaternion& q) const override {
    if (isFreeBody(o)) place(o, vec(o, "position"), q.toEulerAngles());
    else o->setProperty("rotation", q);
  }

  QVector3D scale(const QObject* o) const override { return vec(o, "scale"); }
  void setScale(QObject* o, const QVector3D& s) const override { o->setProperty("scale", s); }

  QSizeF size(const QObject*) const override { return {}; }

  QPointF screenPosition(const QObject* o) const override {
    QQuickItem* view = viewOf(o);
    if (!view) return {};
    const QVector3D p = project(view, position(o));
    return {p.x(), p.y()};
  }
};

}  // namespace

const NodeKind& spatialPartKind() {
  static const SpatialKind kind;
  return kind;
}

QQuickItem* spatialPartViewOf(const QObject* n) {
  const QQuick3DObject* root = node(n);
  if (!root) return nullptr;
  while (root->parentItem()) root = root->parentItem();
  // Declared content is owned by its View3D; copies and adopted nodes too.
  for (QObject* p = n->parent(); p; p = p->parent())
    if (auto* view = qobject_cast<QQuickItem*>(p); view && isView3D(view))
      if (sceneRootOf(view) == root || view->property("importScene").value<QObject*>() == root) return view;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (auto* qw = qobject_cast<QQuickWindow*>(w))
      if (QQuickItem* view = findView(qw->contentItem(), root)) return view;
  return nullptr;
}

}  // namespace facets::detail
