#pragma once
// The splash: lists the stored profiles, sends "App launched" and opens the
// profile chooser two seconds later.
#include "platform/behaviour.h"

namespace facets {

class FunctionsClass;

class intro : public Behaviour {
  Q_OBJECT
 public:
  using Behaviour::Behaviour;
  FunctionsClass* Functions = nullptr;

  void start() override;

 private:
  Task splashTask();
};

}  // namespace facets
