#pragma once

namespace facets {
// Registers the checkpoints screens' controllers and components as QML types.
void registerCheckpointsTypes();
}
