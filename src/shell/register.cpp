#include "shell/register.h"

#include <QQmlEngine>

#include "shell/initial.h"
#include "shell/intro.h"
#include "shell/menu.h"
#include "shell/placeholder.h"
#include "shell/scene_control.h"

namespace facets {

void registerShellTypes() {
  static bool once = false;
  if (once) return;
  once = true;
  // QML type names must start with a capital letter.
  qmlRegisterType<initial>("Facets", 1, 0, "Initial");
  qmlRegisterType<intro>("Facets", 1, 0, "Intro");
  qmlRegisterType<menu>("Facets", 1, 0, "Menu");
  qmlRegisterType<placeholder>("Facets", 1, 0, "Placeholder");
  qmlRegisterType<SceneControl>("Facets", 1, 0, "SceneControl");
}

}  // namespace facets
