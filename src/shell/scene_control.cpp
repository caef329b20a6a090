#include "shell/scene_control.h"

#include "platform/stage.h"

namespace facets {

int SceneControl::backTarget(int position) {
  switch (position) {
    case 5: case 7: case 8: case 10: case 14: return 2;
    case 6: case 11: return 7;
    default: return position - 1;
  }
}

void SceneControl::start() {
  if (Stage* stage = Stage::instance()) sceneIndex = stage->currentPosition();
}

void SceneControl::update(float) {
  Stage* stage = Stage::instance();
  if (!stage || !stage->backPressed()) return;
  // From position 0 this asks for -1, which the stage refuses with a log line.
  stage->load(backTarget(sceneIndex));
}

}  // namespace facets
