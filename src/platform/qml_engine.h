#pragma once
// Readies a QML engine for the app's layouts: the modules' import path and
// the picture provider; its layouts follow the language shown
// (platform/language.h).
class QQmlEngine;

namespace facets {

void prepareEngine(QQmlEngine& engine);

}  // namespace facets
