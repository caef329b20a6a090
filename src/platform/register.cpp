#include "platform/register.h"

#include <QQmlEngine>

#include "platform/metrics.h"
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
}

}  // namespace facets
