#pragma once
// The app's short sounds: a right answer, a wrong one, a stamp won and a
// page turned. Shipped clips played through the speaker service (silent
// without an output device), unless this device turned them off.
#include <QUrl>

namespace facets::cues {

enum class Cue { Right, Wrong, Stamp, Page };

// The shipped clip of a cue (qrc:/content/sounds/right.wav, ...).
QUrl clipOf(Cue cue);

void play(Cue cue);

}  // namespace facets::cues
