// The 3D part's entry in the 3D screens' library: what it answers through
// the platform's seam (scene_3d.h), registered as the library loads.
#include <QQuickItem>

#include "platform/node_kind.h"
#include "platform/scene_3d.h"
#include "platform/scene_taps.h"

namespace facets::detail {
namespace {

class Part final : public Scene3D {
 public:
  const NodeKind& kind() const override { return spatialPartKind(); }
  QQuickItem* viewOf(const QObject* node) const override { return spatialPartViewOf(node); }
  void onNodeTapped(QObject* node, QObject* owner, std::function<void()> fn) const override {
    detail::onNodeTapped(node, owner, std::move(fn));
  }
  void onSceneTapped(QQuickItem* view, QObject* owner, std::function<void(const Hit&)> fn) const override {
    detail::onSceneTapped(view, owner, std::move(fn));
  }
};

const Part thePart;
[[maybe_unused]] const bool entered = (enterScene3D(), true);

}  // namespace

void enterScene3D() { setScene3D(&thePart); }

}  // namespace facets::detail
