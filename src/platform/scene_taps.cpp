/*
 * Turns mouse presses and releases over a View3D into taps on its models. A view with listeners
 * gets one TapPicker child, which holds them and picks at the press and again at the release. When
 * both find the same target, the handlers of the innermost listening node run, then those of the
 * view. A listener counts only while its owner lives; dead ones are dropped during later picks.
 */
#include "platform/scene_taps.h"

#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QtQuick3D/qquick3dobject.h>
#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "platform/node_kind.h"
#include "platform/scene_view.h"

namespace facets::detail {
namespace {

struct NodeListener {
  QPointer<QObject> node;
  QPointer<QObject> owner;
  std::function<void()> fn;
};

struct SceneListener {
  QPointer<QObject> owner;
  std::function<void(const Hit&)> fn;
};

// A transparent item over a View3D. It takes a press only when the press
// hits a model someone listens to, so that other presses reach what lies
// below; the release on the same object is the tap.
class TapPicker : public QQuickItem {
 public:
  explicit TapPicker(QQuickItem* view) : QQuickItem(view) {
    setObjectName(QLatin1String(kPlatformItemPrefix) + QStringLiteral("TapPicker"));
    setAcceptedMouseButtons(Qt::LeftButton);
    // Stacks the picker over siblings with a lower z, so it is offered presses before them.
    setZ(1e6);
    fit();
    connect(view, &QQuickItem::widthChanged, this, &TapPicker::fit);
    connect(view, &QQuickItem::heightChanged, this, &TapPicker::fit);
  }

  static TapPicker* of(QQuickItem* view) {
    for (QQuickItem* c : view->childItems())
      if (auto* p = dynamic_cast<TapPicker*>(c)) return p;
    // The view becomes both parent item and owner, so the picker is destroyed with it.
    return new TapPicker(view);
  }

  void addNode(QObject* node, QObject* owner, std::function<void()> fn) {
    nodes_.push_back({node, owner, std::move(fn)});
  }
  void addScene(QObject* owner, std::function<void(const Hit&)> fn) { scene_.push_back({owner, std::move(fn)}); }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    pressed_ = target(e->position());
    if (!pressed_) e->ignore();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const std::optional<Target> released = target(e->position());
    // Node and model must both match: sliding from one model to another of the same node is no
    // tap.
    const bool same = pressed_ && released && released->node == pressed_->node && released->hit.model == pressed_->hit.model;
    pressed_.reset();
    // Comes last because a handler may destroy this picker along with its view; no member is
    // touched afterwards.
    if (same) fire(*released);
  }

 private:
  struct Target {
    Hit hit;
    QPointer<QObject> node;  // the innermost node with click handlers, if any
  };

  void fit() { setSize(parentItem()->size()); }

  std::optional<Target> target(QPointF local) {
    std::optional<Hit> hit = SceneView(Node(parentItem())).pick(toScreen(this, local));
    if (!hit) return std::nullopt;
    // Climbs from the model to the nearest ancestor with a live listener; listeners further up do
    // not get this tap.
    for (auto* n = qobject_cast<QQuick3DObject*>(hit->model.object()); n; n = n->parentItem())
      if (hasListeners(n)) return Target{*hit, n};
    // With a view listener, a hit counts even when no node listens.
    if (liveScene()) return Target{*hit, nullptr};
    return std::nullopt;
  }

  bool hasListeners(const QObject* node) {
    std::erase_if(nodes_, [](const NodeListener& l) { return !l.node || !l.owner; });
    return std::any_of(nodes_.begin(), nodes_.end(), [node](const NodeListener& l) { return l.node == node; });
  }
  bool liveScene() {
    std::erase_if(scene_, [](const SceneListener& l) { return !l.owner; });
    return !scene_.empty();
  }

  void fire(const Target& t) {
    // Copies: a handler may add listeners, or load another screen.
    const auto nodes = nodes_;
    const auto scene = scene_;
    // The guarded pointers in the copies turn null when an earlier handler deletes a node or
    // owner, so they are tested before each call.
    for (const NodeListener& l : nodes)
      if (t.node && l.node == t.node && l.owner) l.fn();
    for (const SceneListener& l : scene)
      if (l.owner) l.fn(t.hit);
  }

  std::vector<NodeListener> nodes_;
  std::vector<SceneListener> scene_;
  std::optional<Target> pressed_;
};

// Reaches the models that are under the node at the time of the call.
void makePickable(QObject* node) {
  if (node->inherits("QQuick3DModel")) node->setProperty("pickable", true);
  for (QObject* c : spatialKind().children(node)) makePickable(c);
}

}  // namespace

void onNodeTapped(QObject* node, QObject* owner, std::function<void()> fn) {
  QQuickItem* view = viewOf(node);
  if (!view) {
    log::write(QStringLiteral("<facets>%1 is in no 3D view: taps cannot reach it").arg(node->objectName()));
    return;
  }
  makePickable(node);
  TapPicker::of(view)->addNode(node, owner, std::move(fn));
}

void onSceneTapped(QQuickItem* view, QObject* owner, std::function<void(const Hit&)> fn) {
  // Makes nothing pickable itself, so only models that are already pickable can be hit.
  TapPicker::of(view)->addScene(owner, std::move(fn));
}

}  // namespace facets::detail
