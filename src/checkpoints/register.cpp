/*
 * Exposes the checkpoint class to QML as Checkpoint in Facets 1.0; repeated calls do nothing.
 */
#include "checkpoints/register.h"

#include <QQmlEngine>

#include "checkpoints/checkpoint.h"

namespace facets {

void registerCheckpointsTypes() {
  static bool once = false;
  if (once) return;
  once = true;
  qmlRegisterType<checkpoint>("Facets", 1, 0, "Checkpoint");
}

}  // namespace facets
