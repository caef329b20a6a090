#pragma once
// What a 3D view draws, for benchmarks: its shown models, the triangles of
// the meshes made by code, and the draw calls that makes with the shadow
// passes of its shadow-casting lights (an estimate: one call per model and
// pass, as Qt Quick 3D issues them for one-material models).
#include "platform/scene_view.h"

namespace facets {

struct SceneCost {
  int models = 0;             // shown models
  int builtInModels = 0;      // of them, Qt's primitives (#Sphere, #Cube, ...)
  long long triangles = 0;    // of the meshes made by code
  int shadowLights = 0;       // lights that cast shadows
  int shadowCasters = 0;      // models drawn into each shadow map
  int drawCalls() const { return models + shadowLights * shadowCasters; }
};

SceneCost sceneCost(const SceneView& view);

}  // namespace facets
