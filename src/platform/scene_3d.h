#pragma once
// The seam between the platform and its Qt Quick 3D part. The 3D part (the
// scene nodes' kind, taps on models, the 3D geometry types) is built into the
// library of the 3D screens, which the app loads when a screen of that
// library is first asked for; programs that link the library have it from
// the start. The part registers itself here when its library is loaded.
// Until then there is no 3D view anywhere: isView3D() is false, no object
// is a 3D node, and the 2D code behaves as for a layout without a View3D.
// detail:: is platform code only; scene3d:: is for the stage and the table
// of screens.
#include <QString>
#include <QUrl>
#include <functional>

class QObject;
class QQuickItem;

namespace facets {

struct Hit;

namespace detail {

class NodeKind;

class Scene3D {
 public:
  virtual ~Scene3D() = default;
  // Node's kind for a node of a 3D scene.
  virtual const NodeKind& kind() const = 0;
  // The View3D item that shows the scene a 3D node belongs to, or nothing.
  virtual QQuickItem* viewOf(const QObject* node) const = 0;
  // Taps on models (see scene_taps.h).
  virtual void onNodeTapped(QObject* node, QObject* owner, std::function<void()> fn) const = 0;
  virtual void onSceneTapped(QQuickItem* view, QObject* owner, std::function<void(const Hit&)> fn) const = 0;
};

// The 3D part, once its library is in; nothing before.
const Scene3D* scene3D();
// Called by the 3D part as its library loads.
void setScene3D(const Scene3D* part);
// Defined by the 3D part: registers it. Its library runs it as it loads; a
// program that links the part statically (Android) calls it at start.
void enterScene3D();

}  // namespace detail

namespace scene3d {

// Whether a layout comes with the 3D screens' library (qrc:/Facets/Ar/...).
bool inLibrary(const QUrl& layout);
// Loads the 3D screens' library once, from beside the executable. True
// when it is in (loaded now or before, or linked in); on failure it writes
// one log line and later calls fail at once.
bool load();
// The library's file, where load() looks for it.
QString libraryPath();

}  // namespace scene3d
}  // namespace facets
