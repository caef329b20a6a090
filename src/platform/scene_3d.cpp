// The platform's side of the 3D seam: the registry, the library's loading,
// and the questions about 3D objects that types and properties answer
// without Qt Quick 3D's code.
#include "platform/scene_3d.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QQuickItem>

#include "platform/log.h"
#include "platform/node_kind.h"

namespace facets {
namespace detail {
namespace {

const Scene3D* thePart = nullptr;

}  // namespace

const Scene3D* scene3D() { return thePart; }
void setScene3D(const Scene3D* part) { thePart = part; }

bool isSpatial(const QObject* o) {
  return thePart && o && o->inherits("QQuick3DNode") && !o->inherits("QQuick3DSceneRootNode");
}
bool isView3D(const QObject* o) { return thePart && o && o->inherits("QQuick3DViewport"); }

QObject* sceneRootOf(const QQuickItem* view) { return view->property("scene").value<QObject*>(); }

QQuickItem* viewOf(const QObject* node) { return thePart ? thePart->viewOf(node) : nullptr; }

const NodeKind& spatialKind() {
  Q_ASSERT(thePart);  // only asked about a 3D view or node, which exist once the part is in
  return thePart->kind();
}

const NodeKind* kindOf(const QObject* o) {
  if (!o) return nullptr;
  if (qobject_cast<const QQuickItem*>(o)) return &itemKind();
  if (isSpatial(o)) return &spatialKind();
  return nullptr;
}

}  // namespace detail

namespace scene3d {

bool inLibrary(const QUrl& layout) {
  return layout.scheme() == QLatin1String("qrc") && layout.path().startsWith(QLatin1String("/Facets/Ar/"));
}

// FACETS_3D_LIBRARY: the library's file name; none where the 3D part is
// linked in statically.
QString libraryPath() {
#ifdef FACETS_3D_LIBRARY
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(FACETS_3D_LIBRARY);
#else
  return {};
#endif
}

bool load() {
  if (detail::scene3D()) return true;
  static bool failed = false;
  if (failed) return false;
  if (libraryPath().isEmpty()) {
    failed = true;
    log::write(QStringLiteral("<facets>the 3D screens' part is not linked in"));
    return false;
  }
  // Every symbol resolved now: a library that does not fit the app fails
  // here, not in the middle of a screen.
  QLibrary library(libraryPath());
  library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
  if (!library.load() || !detail::scene3D()) {
    failed = true;
    log::write(QStringLiteral("<facets>the 3D screens' library did not load: %1")
                   .arg(library.isLoaded() ? QStringLiteral("it registered nothing") : library.errorString()));
    return false;
  }
  log::write(QStringLiteral("<facets>3D screens' library loaded"));
  return true;  // loaded for good: the QLibrary going away leaves it in
}

}  // namespace scene3d
}  // namespace facets
