/*
 * Turns a cue into the URL of a .wav clip under contentBase and hands it to the speaker service.
 */
#include "core/cues.h"

#include "core/device_prefs.h"
#include "platform/services.h"

namespace facets::cues {

QUrl clipOf(Cue cue) {
  const char* name = "right";
  switch (cue) {
    case Cue::Right: name = "right"; break;
    case Cue::Wrong: name = "wrong"; break;
    case Cue::Stamp: name = "stamp"; break;
    case Cue::Page: name = "page"; break;
  }
  return QUrl(services().contentBase + QStringLiteral("/sounds/") + QLatin1String(name) + QStringLiteral(".wav"));
}

void play(Cue cue) {
  // Without a speaker the test ends here and the preferences file is not read.
  if (!services().speaker || !device_prefs::soundsOn()) return;
  services().speaker->play(clipOf(cue));
}

}  // namespace facets::cues
