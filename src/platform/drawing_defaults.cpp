#include "platform/drawing_defaults.h"

#include <QByteArray>
#include <QtGlobal>

namespace facets {

void setDrawingDefaults() {
  if (qEnvironmentVariableIsEmpty("GALLIVM_PERF")) qputenv("GALLIVM_PERF", "nopt");
}

}  // namespace facets
