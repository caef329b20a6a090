#pragma once
// Picker and microphone of this device. Without a gallery or an input
// device they answer as a device that has none.
#include "platform/services.h"

namespace facets {

class DevicePicker : public Picker {
 protected:
  void pickFromDevice(std::function<void(std::optional<PickedPicture>)> done) override;
};

class DeviceMicrophone : public Microphone {
 public:
  bool hasDevice() const override;
};

}  // namespace facets
