#pragma once

class QQmlEngine;

namespace facets {
// Registers every controller, component and layout kit of the app with QML.
void registerAppTypes(QQmlEngine& engine);
}
