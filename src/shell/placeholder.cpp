#include "shell/placeholder.h"

#include "platform/stage.h"

namespace facets {

void placeholder::GotoMenu() {
  loadScreen(QStringLiteral("menu"));
}

}  // namespace facets
