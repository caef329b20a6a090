#include "checkpoints/register.h"

#include <QQmlEngine>

namespace facets {

void registerCheckpointsTypes() {
  static bool once = false;
  if (once) return;
  once = true;
}

}  // namespace facets
