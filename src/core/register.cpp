/*
 * Makes FunctionsClass creatable from QML as Facets 1.0, registering on the first call only.
 */
#include "core/register.h"

#include <QQmlEngine>

#include "core/functions_class.h"

namespace facets {

void registerCoreTypes() {
  static bool once = false;
  if (once) return;
  once = true;
  qmlRegisterType<FunctionsClass>("Facets", 1, 0, "FunctionsClass");
}

}  // namespace facets
