#include "shell/placeholder.h"

#include "platform/stage.h"

namespace facets {

void placeholder::GotoMenu() {
  if (Stage* stage = Stage::instance()) stage->load(QStringLiteral("menu"));
}

}  // namespace facets
