#pragma once
// The splash: lists the stored profiles, sends "App launched" and opens the
// profile chooser two seconds later.
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

class FunctionsClass;

class intro : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(Intro)
 public:
  using Behaviour::Behaviour;
  FunctionsClass* Functions = nullptr;

  void start() override;

 private:
  Task splashTask();
};

}  // namespace facets
