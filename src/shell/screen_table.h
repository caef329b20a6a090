#pragma once
// The app's screens in list order. A screen's position is its index here;
// the back key (SceneControl) works on positions.
#include <vector>

#include "platform/stage.h"

namespace facets {

// A screen whose layout is not in the resources (not built yet) opens the
// placeholder layout, which names it.
std::vector<ScreenEntry> screenTable();

}  // namespace facets
