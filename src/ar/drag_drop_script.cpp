#include "ar/drag_drop_script.h"

namespace facets {

void DragDropScript::setWithin(QObject* node) {
  within_ = Node(node);
  emit withinChanged();
}

bool DragDropScript::draggable(const Node& n) const {
  if (!within_) return true;
  for (Node p = n.parent(); p; p = p.parent())
    if (p == within_) return true;
  return false;
}

void DragDropScript::update(float) {
  const Pointer p = pointer();
  const SceneView view = sceneView();
  if (p.pressed) {
    const std::optional<Hit> hit = view.pick(p.position);
    getTarget = hit && draggable(hit->object) ? hit->object : Node();
    if (getTarget) {
      isMouseDragging = true;
      positionOfScreen = view.project(getTarget.position3D());
      offsetValue = getTarget.position3D() -
                    view.unproject(QVector3D(float(p.position.x()), float(p.position.y()), positionOfScreen.z()));
    }
  }
  if (p.released) {
    isMouseDragging = false;
  } else if (isMouseDragging) {
    getTarget.setPosition3D(
        view.unproject(QVector3D(float(p.position.x()), float(p.position.y()), positionOfScreen.z())) + offsetValue);
  }
}

}  // namespace facets
