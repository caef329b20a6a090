/*
 * Merges settings key by key, a later source replacing an earlier one. appConfig() reads the
 * shipped file by itself first, so that its loopback addresses can be dropped on a device before
 * the other files are laid over it.
 */
#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QUrl>

#include "platform/log.h"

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

namespace {

bool onLoopback(const QString& address) {
  const QString host = QUrl(address).host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress ip(host);
  return !ip.isNull() && ip.isLoopback();
}

}  // namespace

Config appConfig(const QString& shippedIni, const QString& dataDir, const QString& settingsFile, bool device) {
  Config config = Config::fromFiles({shippedIni});
  if (device) {
    // keys() returns a separate list, so removing entries does not disturb the loop.
    for (const QString& key : config.keys()) {
      if (!key.endsWith(QLatin1String("/base_url")) || !onLoopback(config.value(key))) continue;
      config.remove(key);
    }
  }
  // Laid over after the removal, so a loopback address set in these files is kept.
  const Config over = Config::fromFiles({QDir(dataDir).filePath(QLatin1String(kSchoolSettingsFile)), settingsFile});
  for (const QString& key : over.keys()) config.set(key, over.value(key));
  if (device && config.value(QStringLiteral("service/base_url")).isEmpty())
    log::write(QStringLiteral("<facets>no school service address: %1 in the data folder gives it")
                   .arg(QLatin1String(kSchoolSettingsFile)));
  return config;
}

}  // namespace facets
