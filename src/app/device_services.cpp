#include "app/device_services.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/log.h"

namespace facets {

void DevicePicker::pickFromDevice(std::function<void(std::optional<PickedPicture>)> done) {
  log::write(QStringLiteral("<facets>no gallery picker on this device"));
  done(std::nullopt);
}

bool DeviceMicrophone::hasDevice() const { return !QMediaDevices::audioInputs().isEmpty(); }

}  // namespace facets
