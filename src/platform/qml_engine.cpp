#include "platform/qml_engine.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

#include "platform/kit_pictures.h"
#include "platform/language.h"
#include "platform/picture_store.h"

namespace facets {

void prepareEngine(QQmlEngine& engine) {
  // Every module's qmldir is compiled in under qrc:/Facets/<Module>/.
  engine.addImportPath(QStringLiteral("qrc:/"));
  if (!engine.imageProvider(QLatin1String(picture_store::kProviderId)))
    engine.addImageProvider(QLatin1String(picture_store::kProviderId), picture_store::newProvider());
  if (!engine.imageProvider(QLatin1String(kit_pictures::kProviderId)))
    engine.addImageProvider(QLatin1String(kit_pictures::kProviderId), kit_pictures::newProvider());
  language::attach(&engine);
}

}  // namespace facets
