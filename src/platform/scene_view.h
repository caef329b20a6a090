#pragma once
// A behaviour's handle on a layout's 3D view (a View3D) and the services of
// its scene: picking and ray casts, the camera's projections, taps.
//
//   SceneView view = sceneView();                       // in a Behaviour
//   if (auto hit = view.pick(pointer().position))       // what is under the finger
//     log::write(hit->object.name());
//   const QVector3D s = view.project(piece.position3D()); // screen x, y and depth
//   piece.setPosition3D(view.unproject({x, y, s.z()})); // same depth, another point
//   auto hit = view.rayCast({origin, direction}, 100);  // at most 100 units away
//   for (const Hit& h : view.rayCastAll(view.ray(p), 100))  // everything on the way
//   view.onTapped(this, [](const Hit& hit) { ... });    // every tap on a model
//
// Screen points are screen pixels with the origin at the window's
// bottom-left, y up, as Node speaks them. Depth is the distance in front of
// the camera along its view direction, in scene units: a point moved at a
// constant depth stays in one plane facing the camera.
//
// Colliders are the scene's pickable models (`pickable: true` in the layout;
// Node::onClicked sets it on the models it listens to). A hit names the model
// and its object: the physics body (DynamicRigidBody, StaticRigidBody, ...)
// that holds the model, else the model itself.
//
// Qt Quick 3D renders only in a real window, and picks and projections need
// a view that has drawn a frame: in a screen's start() they see nothing yet.
#include <QPointF>
#include <QPointer>
#include <QVector3D>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "platform/node.h"

class QObject;
class QQuickItem;

namespace facets {

struct Ray {
  QVector3D origin;
  QVector3D direction;  // need not be normalised
};

struct Hit {
  Node object;          // the body holding the model hit, else the model
  Node model;           // the model hit
  QVector3D point;      // where, in the scene
  QVector3D normal;     // the surface's normal there, in the scene
  double distance = 0;  // from the ray's origin (a pick's: the camera)
};

class SceneView {
 public:
  SceneView() = default;
  // The view that shows `node`: a View3D itself, or a node of its scene.
  explicit SceneView(const Node& node);
  // The first View3D at or under `root`, shown or not.
  static SceneView findIn(const Node& root);

  bool valid() const { return !view_.isNull(); }
  explicit operator bool() const { return valid(); }
  Node node() const;
  // The camera the view looks through.
  Node camera() const;

  // The nearest pickable model under a screen point.
  std::optional<Hit> pick(QPointF screen) const;
  // The nearest pickable model along a ray, no farther than `maxDistance`.
  std::optional<Hit> rayCast(const Ray& ray, double maxDistance = std::numeric_limits<double>::infinity()) const;
  // Every pickable model along a ray no farther than `maxDistance`, the
  // nearest first.
  std::vector<Hit> rayCastAll(const Ray& ray, double maxDistance = std::numeric_limits<double>::infinity()) const;
  // The ray from the camera through a screen point.
  Ray ray(QPointF screen) const;

  // A world point as the camera sees it: screen x, y (pixels, y up) and its
  // depth (z); and the world point at a screen point and depth.
  QVector3D project(const QVector3D& world) const;
  QVector3D unproject(const QVector3D& screenAndDepth) const;

  // Runs `handler` for each tap that hits a pickable model of this view,
  // while `owner` lives. Taps on an object with its own click handler
  // (Node::onClicked) reach both.
  void onTapped(QObject* owner, std::function<void(const Hit&)> handler);

 private:
  QQuickItem* view() const;
  QPointer<QObject> view_;  // a View3D item
};

}  // namespace facets
