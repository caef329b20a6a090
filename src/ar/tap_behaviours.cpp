#include "ar/tap_behaviours.h"

#include "platform/log.h"

namespace facets {

void CkickManager::start() {
  sceneView().onTapped(this, [this](const Hit& hit) {
    // The tapped thing is the nearest named node around the model hit.
    Node named = hit.object;
    while (named && named.name().isEmpty()) named = named.parent();
    tappedOn(named ? named : hit.object);
  });
}

void CkickManager::tappedOn(const Node& tapped) {
  log::write(tapped.name());
  // The caption of this view's page.
  Node caption = sceneView().node().parent().find(QStringLiteral("caption"));
  if (!caption || tapped.name().isEmpty()) return;
  caption.setText(tapped.name());
  caption.show();
  tasks().start(hideCaption(++captions_));
}

Task CkickManager::hideCaption(int shownAt) {
  co_await seconds(2.5);
  if (shownAt == captions_) sceneView().node().parent().find(QStringLiteral("caption")).hide();
}

}  // namespace facets
