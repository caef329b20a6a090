#include "app/types.h"

#include <QtQml/qqmlextensionplugin.h>

#include "platform/qml_engine.h"
#include "platform/scene_3d.h"

// The app's QML modules, linked in statically (the list is made by CMake
// from the modules that are built).
#include "app_qml_plugins.h"

namespace facets {

void registerAppTypes(QQmlEngine& engine) {
#ifdef FACETS_3D_LINKED
  detail::enterScene3D();
#endif
  prepareEngine(engine);
}

}  // namespace facets
