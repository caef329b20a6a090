#pragma once
// The back key of a screen: placed on every screen but the boot screen, the
// splash, the profile chooser and the login screen.
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

class SceneControl : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
 public:
  using Behaviour::Behaviour;
  int sceneIndex = 0;

  void start() override;
  void update(float dt) override;

  // The screen the back key leads to from `position`.
  static int backTarget(int position);
};

}  // namespace facets
