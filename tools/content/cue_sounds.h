// The app's short sounds, synthesised: a right answer, a wrong one, a stamp
// won and a page turned (22050 Hz, one channel).
#pragma once

#include <string>
#include <vector>

#include "core/pure/wav.h"

namespace facets::content {

struct CueSound {
  std::string name;  // content/sounds/<name>.wav
  SoundClip clip;
};

std::vector<CueSound> cueSounds();

}  // namespace facets::content
