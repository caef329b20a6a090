/*
 * Flips the stored sound setting, keeping no copy here; changed() goes out even after a failed
 * write, so bindings read it again.
 */
#include "core/sound_switch.h"

#include "core/cues.h"
#include "core/device_prefs.h"
#include "platform/log.h"

namespace facets {

bool SoundSwitch::on() const { return device_prefs::soundsOn(); }

void SoundSwitch::Toggle() {
  QString why;
  if (!device_prefs::setSoundsOn(!on(), &why)) log::write(QStringLiteral("<facets>sound setting not kept: ") + why);
  emit changed();
  cues::play(cues::Cue::Right);  // heard only when now on
}

}  // namespace facets
