#include <QGuiApplication>
#include <QQuickStyle>
#include <cstdio>

#include "app/app.h"
#include "platform/os.h"

int main(int argc, char** argv) {
  facets::os::chooseMediaBackend();
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Facets"));
  QCoreApplication::setOrganizationName(QStringLiteral("Facets"));
  QCoreApplication::setApplicationVersion(QStringLiteral(FACETS_VERSION));
  QQuickStyle::setStyle(QStringLiteral("Basic"));

  facets::AppOptions options;
  QString error;
  if (!facets::parseOptions(app.arguments(), options, &error)) {
    std::fprintf(stderr, "facets: %s\n", qPrintable(error));
    return 2;
  }
  return facets::runApp(app, options);
}
