#pragma once
// Readies a QML engine for the app's layouts: the modules' import path and
// the picture providers (the store's, platform/picture_store.h, and the
// kit's, platform/kit_pictures.h); its layouts follow the language shown
// (platform/language.h).
class QQmlEngine;

namespace facets {

void prepareEngine(QQmlEngine& engine);

}  // namespace facets
