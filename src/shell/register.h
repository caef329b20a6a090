#pragma once

namespace facets {
// Registers the shell's controllers and components as QML types.
void registerShellTypes();
}
