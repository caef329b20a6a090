#pragma once
// Placed on a page's scene content: the first time that content is shown,
// shows the page's next button (btn_next).
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

class DetectaAR : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
 public:
  using Behaviour::Behaviour;

  void update(float dt) override;

 private:
  bool seen_ = false;
};

}  // namespace facets
