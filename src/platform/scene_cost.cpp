/*
 * Estimates a 3D view's drawing load by walking its scene tree from the root and adding up shown
 * models and shadow-casting lights in one SceneCost. Classes are matched by name along the
 * meta-object chain. A view without an item or scene root gives all zeros.
 */
#include "platform/scene_cost.h"

#include <QQuickItem>
#include <QtQuick3D/qquick3dgeometry.h>
#include <QtQuick3D/qquick3dobject.h>

#include "platform/node_kind.h"

namespace facets {
namespace {

bool shownHere(const QObject* o) { return o->property("visible").toBool(); }

// Whether `meta` is the class `name` or derives from it (a QML type that adds
// properties to a Model has a class of its own).
bool isA(const QMetaObject* meta, const char* name) {
  for (; meta; meta = meta->superClass())
    if (qstrcmp(meta->className(), name) == 0) return true;
  return false;
}

void walk(const QQuick3DObject* node, SceneCost& cost, bool root = false) {
  // A hidden node hides its subtree, so its own flag is enough and the walk stops there; the root
  // skips the test.
  if (!root && !shownHere(node)) return;
  const QMetaObject* meta = node->metaObject();
  if (isA(meta, "QQuick3DModel")) {
    ++cost.models;
    if (node->property("castsShadows").toBool()) ++cost.shadowCasters;
    if (auto* g = node->property("geometry").value<QQuick3DGeometry*>()) {
      const qsizetype indices = g->indexData().size() / qsizetype(sizeof(quint32));
      // Indices count as 32-bit: 144 bytes are 36 indices, 12 triangles. Without indices, 192
      // bytes at stride 32 are 6 vertices, 2 triangles; a stride of 0 gives 0.
      cost.triangles += indices > 0 ? indices / 3 : (g->stride() > 0 ? g->vertexData().size() / g->stride() / 3 : 0);
    } else {
      ++cost.builtInModels;
    }
  }
  if (isA(meta, "QQuick3DAbstractLight") && node->property("castsShadow").toBool()) ++cost.shadowLights;
  for (const QQuick3DObject* child : node->childItems()) walk(child, cost);
}

}  // namespace

SceneCost sceneCost(const SceneView& view) {
  SceneCost cost;
  auto* item = qobject_cast<QQuickItem*>(view.node().object());
  if (!item) return cost;
  if (auto* root = qobject_cast<QQuick3DObject*>(detail::sceneRootOf(item))) walk(root, cost, true);
  return cost;
}

}  // namespace facets
