#pragma once
// Controller of the placeholder layout that stands for a screen not built yet.
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

class placeholder : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(Placeholder)
 public:
  using Behaviour::Behaviour;
  Q_INVOKABLE void GotoMenu();
};

}  // namespace facets
