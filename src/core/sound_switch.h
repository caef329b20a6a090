#pragma once
// SoundSwitch: the settings' switch of the app's short sounds on this
// device (core/device_prefs.h).
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

class SoundSwitch : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool on READ on NOTIFY changed)
 public:
  using Behaviour::Behaviour;

  bool on() const;
  // Turns the sounds off when on and on when off; a file it cannot write
  // keeps the setting as it was.
  Q_INVOKABLE void Toggle();

 signals:
  void changed();
};

}  // namespace facets
