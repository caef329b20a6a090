/*
 * Resolves a node to the View3D that shows it and answers picks, ray casts and projections by
 * calling that view's QML methods by name. Screen points are first turned into the view's own
 * coordinates, and pick results pass through call(), field() and hitOf() to become a Hit. The view
 * is held by a guarded pointer, so once it is destroyed the queries return empty values.
 */
#include "platform/scene_view.h"

#include <QMetaMethod>
#include <QSequentialIterable>
#include <algorithm>
#include <QQuickItem>

#include "platform/node_kind.h"
#include "platform/scene_3d.h"

namespace facets {
namespace {

// Calls a QML method of `o` whatever its return type (a pick result is a
// class of Qt Quick 3D's own), which arrives as a QVariant.
QVariant call(QObject* o, const char* signature, QGenericArgument a = {}, QGenericArgument b = {}) {
  // The lookup compares text, so the signature must be in normalized form, such as
  // "pick(float,float)" without spaces. An unknown method gives an invalid QVariant, which field()
  // and hitOf() turn into no hit.
  const int index = o->metaObject()->indexOfMethod(signature);
  if (index < 0) return {};
  const QMetaMethod m = o->metaObject()->method(index);
  // Storage of the method's own return type, which invoke() fills in place.
  QVariant result(m.returnMetaType());
  if (!m.invoke(o, Qt::DirectConnection, QGenericReturnArgument(m.returnMetaType().name(), result.data()), a, b))
    return {};
  return result;
}

QVariant field(const QVariant& gadget, const char* name) {
  const QMetaObject* mo = gadget.metaType().metaObject();
  const int index = mo ? mo->indexOfProperty(name) : -1;
  return index < 0 ? QVariant() : mo->property(index).readOnGadget(gadget.constData());
}

QVector3D mapTo3D(QQuickItem* view, QPointF local, float depth) {
  QVector3D world;
  QMetaObject::invokeMethod(view, "mapTo3DScene", Q_RETURN_ARG(QVector3D, world),
                            Q_ARG(QVector3D, QVector3D(float(local.x()), float(local.y()), depth)));
  return world;
}

QObject* findCamera(QObject* node) {
  // Depth first: a child's whole subtree is searched before its next sibling.
  for (QObject* c : detail::spatialKind().children(node)) {
    if (c->inherits("QQuick3DCamera")) return c;
    if (QObject* found = findCamera(c)) return found;
  }
  return nullptr;
}

QObject* cameraOf(QQuickItem* view) {
  // A camera set on the view wins; otherwise the first one in the scene tree is used.
  if (auto* camera = view->property("camera").value<QObject*>()) return camera;
  QObject* root = detail::sceneRootOf(view);
  return root ? findCamera(root) : nullptr;
}

QVector3D vec(const QObject* o, const char* name) { return o->property(name).value<QVector3D>(); }

// A pick result as a Hit; nothing when it hit nothing.
std::optional<Hit> hitOf(const QVariant& result) {
  auto* model = field(result, "objectHit").value<QObject*>();
  if (!model) return std::nullopt;
  Hit hit;
  hit.model = Node(model);
  hit.object = hit.model;
  // Climbs from the model and stops at the nearest physics body, so nested bodies give the inner
  // one.
  for (Node n = hit.model; n.is3D(); n = n.parent())
    if (n.object()->inherits("QAbstractCollisionNode")) {
      hit.object = n;
      break;
    }
  hit.point = field(result, "scenePosition").value<QVector3D>();
  hit.normal = field(result, "sceneNormal").value<QVector3D>().normalized();
  hit.distance = field(result, "distance").toDouble();
  return hit;
}

QQuickItem* findView(QQuickItem* item) {
  if (detail::isView3D(item)) return item;
  for (QQuickItem* c : item->childItems())
    if (QQuickItem* v = findView(c)) return v;
  return nullptr;
}

}  // namespace

namespace detail {

QVector3D project(QQuickItem* view, const QVector3D& world) {
  QVector3D local;
  QMetaObject::invokeMethod(view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, local), Q_ARG(QVector3D, world));
  const QPointF screen = toScreen(view, QPointF(local.x(), local.y()));
  const QObject* camera = cameraOf(view);
  // Only the offset along the view direction counts: with the camera at z 600 looking along -z,
  // the point (50, 0, 100) has the offset (50, 0, -500) and so the depth 500.
  const float depth = camera ? QVector3D::dotProduct(world - vec(camera, "scenePosition"), vec(camera, "forward")) : local.z();
  return {float(screen.x()), float(screen.y()), depth};
}

QVector3D unproject(QQuickItem* view, const QVector3D& screenAndDepth) {
  const QPointF local = fromScreen(view, QPointF(screenAndDepth.x(), screenAndDepth.y()));
  const QObject* camera = cameraOf(view);
  const QVector3D near = mapTo3D(view, local, 0);
  const QVector3D along = mapTo3D(view, local, 1) - near;
  const QVector3D forward = camera ? vec(camera, "forward") : QVector3D();
  const float step = QVector3D::dotProduct(along, forward);
  // A line that gains no depth would mean a division by zero; then, or without a camera, the given
  // z goes to the view's own mapping unchanged.
  if (!camera || qFuzzyIsNull(step)) return mapTo3D(view, local, screenAndDepth.z());
  const float nearDepth = QVector3D::dotProduct(near - vec(camera, "scenePosition"), forward);
  // With nearDepth 10 and step 0.5, a wanted depth of 500 needs (500 - 10) / 0.5 = 980 times
  // `along`.
  return near + along * ((screenAndDepth.z() - nearDepth) / step);
}

}  // namespace detail

SceneView::SceneView(const Node& node) {
  QObject* o = node.object();
  if (detail::isView3D(o)) view_ = o;
  else if (node.is3D()) view_ = detail::viewOf(o);
}

SceneView SceneView::findIn(const Node& root) {
  auto* item = qobject_cast<QQuickItem*>(root.object());
  // A 3D node is no QQuickItem; the constructor looks up the view that shows it.
  if (!item) return SceneView(root);
  return SceneView(Node(findView(item)));
}

// The cast holds because the constructor stores only a View3D or the item viewOf() returns.
QQuickItem* SceneView::view() const { return static_cast<QQuickItem*>(view_.data()); }

Node SceneView::node() const { return Node(view_.data()); }
Node SceneView::camera() const { return valid() ? Node(cameraOf(view())) : Node(); }

std::optional<Hit> SceneView::pick(QPointF screen) const {
  if (!valid()) return std::nullopt;
  const QPointF local = detail::fromScreen(view(), screen);
  return hitOf(call(view(), "pick(float,float)", Q_ARG(float, float(local.x())), Q_ARG(float, float(local.y()))));
}

std::optional<Hit> SceneView::rayCast(const Ray& ray, double maxDistance) const {
  if (!valid() || ray.direction.isNull()) return std::nullopt;
  std::optional<Hit> hit = hitOf(call(view(), "rayPick(QVector3D,QVector3D)", Q_ARG(QVector3D, ray.origin),
                                      Q_ARG(QVector3D, ray.direction.normalized())));
  // Testing the limit afterwards is enough: when the nearest hit is too far, so are the others.
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

std::vector<Hit> SceneView::rayCastAll(const Ray& ray, double maxDistance) const {
  std::vector<Hit> hits;
  if (!valid() || ray.direction.isNull()) return hits;
  const QVariant all = call(view(), "rayPickAll(QVector3D,QVector3D)", Q_ARG(QVector3D, ray.origin),
                            Q_ARG(QVector3D, ray.direction.normalized()));
  if (!all.canConvert<QSequentialIterable>()) return hits;
  // With a limit of 100, hits at 120, 5 and 3 leave 5 and 3, which the sort below puts as 3, 5.
  for (const QVariant& result : all.value<QSequentialIterable>())
    if (std::optional<Hit> hit = hitOf(result); hit && hit->distance <= maxDistance) hits.push_back(*hit);
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
  return hits;
}

Ray SceneView::ray(QPointF screen) const {
  if (!valid()) return {};
  const QPointF local = detail::fromScreen(view(), screen);
  const QVector3D near = mapTo3D(view(), local, 0);
  // The ray starts at the view's depth 0. If both points coincide, the direction is null and
  // rayCast() refuses it.
  return {near, (mapTo3D(view(), local, 1) - near).normalized()};
}

QVector3D SceneView::project(const QVector3D& world) const {
  return valid() ? detail::project(view(), world) : QVector3D();
}

QVector3D SceneView::unproject(const QVector3D& screenAndDepth) const {
  return valid() ? detail::unproject(view(), screenAndDepth) : QVector3D();
}

void SceneView::onTapped(QObject* owner, std::function<void(const Hit&)> handler) {
  // A valid view implies a registered 3D part, as isView3D() and viewOf() find nothing without
  // one. Without a view the handler is dropped.
  if (valid()) detail::scene3D()->onSceneTapped(view(), owner, std::move(handler));
}

}  // namespace facets
