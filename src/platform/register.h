#pragma once
class QQmlEngine;

namespace facets {
// Registers the platform's QML types (module "Facets") and makes the layout
// kit (module "Facets.Ui") importable by `engine`.
void registerPlatformTypes(QQmlEngine& engine);
}  // namespace facets
