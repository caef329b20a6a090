#pragma once
// Inside the platform: taps on a View3D's models, found by picking, turned
// into the click handlers of the 3D nodes hit and the view's tap handlers.
#include <QObject>
#include <functional>

class QQuickItem;

namespace facets {
struct Hit;
}

namespace facets::detail {

// `fn` runs for each tap on a model of `node` (see Node::onClicked); makes
// those models pickable.
void onNodeTapped(QObject* node, QObject* owner, std::function<void()> fn);
// `fn` runs for each tap of `view` that hits a pickable model.
void onSceneTapped(QQuickItem* view, QObject* owner, std::function<void(const Hit&)> fn);

}  // namespace facets::detail
