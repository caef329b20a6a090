#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace facets {

Config Config::fromFiles(const QStringList& iniFiles, const QMap<QString, QString>& overrides) {
  Config s;
  for (const QString& path : iniFiles) {
    if (path.isEmpty() || !QFileInfo::exists(path)) continue;
    QSettings ini(path, QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) s.values_[key] = ini.value(key).toString();
  }
  for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) s.values_[it.key()] = it.value();
  return s;
}

QString Config::value(const QString& key, const QString& fallback) const {
  return values_.value(key, fallback);
}

Config appConfig(const QString& shippedIni, const QString& dataDir, const QString& settingsFile) {
  return Config::fromFiles(
      {shippedIni, QDir(dataDir).filePath(QLatin1String(kSchoolSettingsFile)), settingsFile});
}

}  // namespace facets
