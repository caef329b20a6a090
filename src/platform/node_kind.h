#pragma once
// Inside Node: what differs between a Qt Quick item and a Qt Quick 3D node.
// Node keeps one of two stateless kinds beside its object and asks it for
// everything that depends on the object's kind; the rest of Node works on
// plain QObject properties. Platform code only.
#include <QList>
#include <QPointF>
#include <QQuaternion>
#include <QSizeF>
#include <QVector3D>

class QObject;
class QQuickItem;

namespace facets::detail {

class NodeKind {
 public:
  virtual ~NodeKind() = default;
  virtual bool is3D() const = 0;

  // The object's own flag, and whether it and all its ancestors are shown.
  virtual bool visible(const QObject* o) const = 0;
  virtual void setVisible(QObject* o, bool on) const = 0;
  virtual bool shown(const QObject* o) const = 0;

  // Node's tree: a 3D scene's top nodes hang under their View3D item.
  virtual QObject* parent(const QObject* o) const = 0;
  // Children in declaration order.
  virtual QList<QObject*> children(const QObject* o) const = 0;
  // Makes `o` a child of `parent` (and owned by it), keeping its local
  // transform; false when `parent` cannot hold it. A View3D holds 3D nodes
  // in its scene.
  virtual bool attach(QObject* o, QObject* parent) const = 0;
  // The same, keeping its world transform instead.
  virtual bool adopt(QObject* o, QObject* parent) const = 0;

  // World position: screen pixels, y up, centre (2D, z = 0) or scene units (3D).
  virtual QVector3D position(const QObject* o) const = 0;
  virtual void setPosition(QObject* o, const QVector3D& world) const = 0;
  // The same in the plane, in double precision (layout arithmetic); a 3D
  // node keeps its z.
  virtual QPointF planePosition(const QObject* o) const = 0;
  virtual void setPlanePosition(QObject* o, QPointF world) const = 0;
  // Uniform scale, and the rotation about z (counter-clockwise), in double
  // precision.
  virtual double uniformScale(const QObject* o) const = 0;
  virtual void setUniformScale(QObject* o, double s) const = 0;
  virtual double rotationZ(const QObject* o) const = 0;
  virtual void setRotationZ(QObject* o, double degrees) const = 0;
  // Local rotation, degrees; a 2D object turns about z (counter-clockwise).
  virtual QVector3D eulerRotation(const QObject* o) const = 0;
  virtual void setEulerRotation(QObject* o, const QVector3D& degrees) const = 0;
  virtual QQuaternion orientation(const QObject* o) const = 0;
  virtual void setOrientation(QObject* o, const QQuaternion& q) const = 0;
  virtual QVector3D scale(const QObject* o) const = 0;
  virtual void setScale(QObject* o, const QVector3D& s) const = 0;
  virtual QSizeF size(const QObject* o) const = 0;
  // Where the object's centre appears in the window: screen pixels, y up.
  virtual QPointF screenPosition(const QObject* o) const = 0;
};

// The kind of `o`, or nothing for an object that is neither (a 3D node
// before the 3D part is in: scene_3d.h).
const NodeKind* kindOf(const QObject* o);
const NodeKind& itemKind();
// The 3D part's kind: asked only about a 3D view or node, which exist once
// the part is in.
const NodeKind& spatialKind();

// --- helpers the two kinds and the scene services share ---------------------

// The window height of an item's scene (screen y is measured from its bottom).
double screenHeight(const QQuickItem* item);
QPointF toScreen(const QQuickItem* item, QPointF local);
QPointF fromScreen(const QQuickItem* item, QPointF screen);

// Items the platform adds to a layout (over a View3D, for taps) are named
// with this prefix and stay out of Node's tree.
inline constexpr const char* kPlatformItemPrefix = "_facets";

// Qt Quick 3D: whether `o` is a scene node (not a material, camera list, ...),
// or a View3D; neither before the 3D part is in.
bool isSpatial(const QObject* o);
bool isView3D(const QObject* o);
// The View3D item that shows the scene a 3D node belongs to, or nothing.
QQuickItem* viewOf(const QObject* node);
// A View3D's scene root node.
QObject* sceneRootOf(const QQuickItem* view);
// Through a View3D's camera: a world point to screen pixels (x, y, y up) and
// its depth in front of the camera (z), and back.
QVector3D project(QQuickItem* view, const QVector3D& world);
QVector3D unproject(QQuickItem* view, const QVector3D& screenAndDepth);

// --- in the 3D part (node_spatial.cpp), reached through Scene3D --------------
const NodeKind& spatialPartKind();
QQuickItem* spatialPartViewOf(const QObject* node);

}  // namespace facets::detail
