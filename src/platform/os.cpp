#include "platform/os.h"

#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QSize>
#include <QStandardPaths>
#include <QWindow>

#include "platform/log.h"

namespace facets::os {

QString mediaBackendIn(const QString& pluginDir) {
  if (kDevice) return {};
  const QDir dir(pluginDir);
  return dir.entryList({QStringLiteral("*gstreamermediaplugin*")}, QDir::Files).isEmpty()
             ? QString()
             : QStringLiteral("gstreamer");
}

void chooseMediaBackend() {
  if (!qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) return;
  const QString backend = mediaBackendIn(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/multimedia"));
  if (!backend.isEmpty()) qputenv("QT_MEDIA_BACKEND", backend.toUtf8());
}

QString defaultDataDir() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

bool loadShippedFonts() {
  bool all = true;
  const QDir fonts(QStringLiteral(":/Facets/fonts"));
  for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
    if (QFontDatabase::addApplicationFont(fonts.filePath(name)) >= 0) continue;
    log::write(QStringLiteral("<facets>font not loaded: ") + name);
    all = false;
  }
  return all;
}

void showMainWindow(QWindow& window, const QSize& size, bool resizable) {
  if (kDevice) {
    window.showFullScreen();
    return;
  }
  window.resize(size);
  if (!resizable) window.setMinimumSize(size);
  window.show();
}

}  // namespace facets::os
