#pragma once

class QQmlEngine;

namespace facets {
// Readies an engine for the app's layouts: every QML module of the app, its
// import path and the picture provider.
void registerAppTypes(QQmlEngine& engine);
}
