#pragma once

namespace facets {
// Registers the account screens' controllers as QML types.
void registerAccountsTypes();
}
