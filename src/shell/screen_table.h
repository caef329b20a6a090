#pragma once
// The app's screens in list order. A screen's position is its index here;
// the back key (SceneControl) works on positions.
#include <vector>

#include "platform/stage.h"

namespace facets {

// Screens not built yet open the placeholder layout, which names them.
std::vector<ScreenEntry> screenTable();

}  // namespace facets
