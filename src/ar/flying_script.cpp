#include "ar/flying_script.h"

#include <QVector3D>

#include "platform/log.h"
#include "platform/services.h"

namespace facets {

void FlyingObjects::start() {
  // Each page has its own SchoolObjs: the one in this behaviour's view.
  SchoolObjs = sceneView().node().find(QStringLiteral("SchoolObjs"));
  const int count = std::min(objectCount(), SchoolObjs.childCount());
  if (count < objectCount())
    log::write(QStringLiteral("<facets>flying: SchoolObjs has %1 of %2 objects").arg(count).arg(objectCount()));
  for (int i = 0; i < count; ++i) {
    objects_.push_back(SchoolObjs.child(i));
    const QVector3D p = objects_.back().position3D();
    at_.push_back({p.x(), p.y(), p.z()});
  }
  Random* random = services().random;
  flying.setup(at_, [random](int low, int high) { return random ? random->range(low, high + 1) : low; });
  ready();
}

void FlyingObjects::update(float dt) {
  if (!SchoolObjs.shown()) return;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const QVector3D p = objects_[i].position3D();
    at_[i] = {p.x(), p.y(), p.z()};
  }
  flying.step(dt, at_);
  for (std::size_t i = 0; i < objects_.size(); ++i)
    objects_[i].setPosition3D(QVector3D(float(at_[i].x), float(at_[i].y), float(at_[i].z)));
}

void flyingScript::ready() {
  next_btn = object(QStringLiteral("next_btn"));
  next_btn.show();
}

}  // namespace facets
