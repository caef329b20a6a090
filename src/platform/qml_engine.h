#pragma once
// Readies a QML engine for the app's layouts: the modules' import path and
// the picture provider.
class QQmlEngine;

namespace facets {

void prepareEngine(QQmlEngine& engine);

}  // namespace facets
