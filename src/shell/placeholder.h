#pragma once
// Controller of the placeholder layout that stands for a screen not built yet.
#include "platform/behaviour.h"

namespace facets {

class placeholder : public Behaviour {
  Q_OBJECT
 public:
  using Behaviour::Behaviour;
  Q_INVOKABLE void GotoMenu();
};

}  // namespace facets
