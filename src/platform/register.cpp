/*
 * Prepares a QML engine for the platform's types and pictures: the types register once for the
 * process, while the import path and image provider are set on each engine.
 */
#include "platform/register.h"

#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickImageProvider>

#include "platform/metrics.h"
#include "platform/picture_store.h"
#include "platform/template_item.h"

namespace facets {

void registerPlatformTypes(QQmlEngine& engine) {
  static bool once = false;
  if (!once) {
    once = true;
    qmlRegisterType<TemplateItem>("Facets", 1, 0, "Template");
    qmlRegisterSingletonInstance<Metrics>("Facets", 1, 0, "Metrics", &Metrics::instance());
  }
  engine.addImportPath(QStringLiteral("qrc:/"));
  // An engine that already has the provider keeps it, so a repeated call replaces nothing.
  if (!engine.imageProvider(QLatin1String(picture_store::kProviderId)))
    engine.addImageProvider(QLatin1String(picture_store::kProviderId), picture_store::newProvider());
}

}  // namespace facets
