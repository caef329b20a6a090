#include "platform/layout_things.h"

#include <QMatrix4x4>
#include <QQuickItem>
#include <algorithm>
#include <limits>

#include "platform/node_kind.h"

namespace facets::layout::scene {
namespace {

using facets::detail::kPlatformItemPrefix;
using facets::detail::sceneRootOf;
using facets::detail::spatialKind;

QVariant field(const QVariant& gadget, const char* name) {
  const QMetaObject* mo = gadget.metaType().metaObject();
  const int index = mo ? mo->indexOfProperty(name) : -1;
  return index < 0 ? QVariant() : mo->property(index).readOnGadget(gadget.constData());
}

bool named(const QObject* o) { return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String(kPlatformItemPrefix)); }
bool isModel(const QObject* o) { return o->inherits("QQuick3DModel"); }

class Collector {
 public:
  explicit Collector(QQuickItem* view) : view_(view) {}

  std::vector<Thing> run() {
    QObject* root = sceneRootOf(view_);
    if (!root) return {};
    for (QObject* c : spatialKind().children(root)) findThings(c, nullptr);
    for (Thing& t : things_) {
      t.low = QVector3D(1, 1, 1) * std::numeric_limits<float>::max();
      t.high = -t.low;
      Screen s;
      measure(t, t.node, s);
      t.rect = QRectF(QPointF(s.left, s.top), QPointF(s.right, s.bottom));
    }
    std::erase_if(things_, [](const Thing& t) { return t.low.x() > t.high.x(); });  // no shown model
    return std::move(things_);
  }

 private:
  // `holder`: the nearest named node above.
  void findThings(QObject* n, QObject* holder) {
    if (!n->property("visible").toBool()) return;
    if (named(n)) holder = n;
    if (n->property("keepInFrame").toBool()) thingFor(n).keepInFrame = true;
    if (isModel(n) && n->property("pickable").toBool() && holder) thingFor(holder).tappable = true;
    for (QObject* c : spatialKind().children(n)) findThings(c, holder);
  }

  Thing& thingFor(QObject* n) {
    for (Thing& t : things_)
      if (t.node == n) return t;
    Thing& t = things_.emplace_back();
    t.node = n;
    t.name = n->objectName();
    return t;
  }

  bool isThing(const QObject* n) const {
    return std::any_of(things_.begin(), things_.end(), [n](const Thing& t) { return t.node == n; });
  }

  // What a thing covers in the window, so far.
  struct Screen {
    double left = std::numeric_limits<double>::max(), top = left;
    double right = -left, bottom = -left;
  };

  // The shown models under `n`, but not those of a thing inside it.
  void measure(Thing& t, QObject* n, Screen& s) {
    if (!n->property("visible").toBool()) return;
    if (n != t.node && isThing(n)) return;
    if (isModel(n)) add(t, n, s);
    for (QObject* c : spatialKind().children(n)) measure(t, c, s);
  }

  void add(Thing& t, QObject* model, Screen& s) {
    const QVariant bounds = model->property("bounds");
    const QVector3D lo = field(bounds, "minimum").value<QVector3D>();
    const QVector3D hi = field(bounds, "maximum").value<QVector3D>();
    if (lo.x() > hi.x() || lo.y() > hi.y() || lo.z() > hi.z()) return;
    const QMatrix4x4 toScene = model->property("sceneTransform").value<QMatrix4x4>();
    for (int k = 0; k < 8; ++k) {
      const QVector3D corner(k & 1 ? hi.x() : lo.x(), k & 2 ? hi.y() : lo.y(), k & 4 ? hi.z() : lo.z());
      const QVector3D world = toScene.map(corner);
      t.low = QVector3D(std::min(t.low.x(), world.x()), std::min(t.low.y(), world.y()), std::min(t.low.z(), world.z()));
      t.high = QVector3D(std::max(t.high.x(), world.x()), std::max(t.high.y(), world.y()), std::max(t.high.z(), world.z()));
      QVector3D local;
      QMetaObject::invokeMethod(view_, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, local), Q_ARG(QVector3D, world));
      if (local.z() < 0) t.behindCamera = true;
      const QPointF p = view_->mapToScene(QPointF(local.x(), local.y()));
      s.left = std::min(s.left, p.x());
      s.right = std::max(s.right, p.x());
      s.top = std::min(s.top, p.y());
      s.bottom = std::max(s.bottom, p.y());
    }
  }

  QQuickItem* view_;
  std::vector<Thing> things_;
};

}  // namespace

std::vector<Thing> thingsOf(QQuickItem* view) { return Collector(view).run(); }

}  // namespace facets::layout::scene
