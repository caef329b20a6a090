#include "service_config.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace facets::service {
namespace {

QString seedPath(const QSettings& ini, const QDir& dir, const char* key) {
  const QString path = ini.value(key).toString().trimmed();
  return path.isEmpty() ? QString() : QDir::cleanPath(dir.absoluteFilePath(path));
}

}  // namespace

std::optional<ServiceConfig> loadConfig(const QString& iniPath, QString* error) {
  const QFileInfo file(iniPath);
  if (!file.isFile() || !file.isReadable()) {
    *error = "cannot read the settings file " + iniPath;
    return std::nullopt;
  }
  QSettings ini(file.absoluteFilePath(), QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) {
    *error = "cannot parse the settings file " + iniPath;
    return std::nullopt;
  }
  const QDir dir = file.absoluteDir();
  ServiceConfig config;
  config.configDir = dir.absolutePath();
  config.accountToken = ini.value("tokens/account").toString();
  config.emailCheckToken = ini.value("tokens/email_check").toString();
  config.mailDomain = ini.value("partner/mail_domain").toString().trimmed();
  config.accountsSeed = seedPath(ini, dir, "seed/accounts");
  config.directorySeed = seedPath(ini, dir, "seed/directory");
  config.linksSeed = seedPath(ini, dir, "seed/links");
  config.linksBaseUrl = ini.value("links/base_url").toString().trimmed();
  if (ini.contains("limits/max_body_bytes")) {
    bool ok = false;
    config.maxBodyBytes = ini.value("limits/max_body_bytes").toLongLong(&ok);
    if (!ok || config.maxBodyBytes <= 0) {
      *error = "limits/max_body_bytes must be a positive number";
      return std::nullopt;
    }
  }
  for (const auto& [key, value] : {std::pair{"tokens/account", config.accountToken},
                                   std::pair{"tokens/email_check", config.emailCheckToken},
                                   std::pair{"partner/mail_domain", config.mailDomain}}) {
    if (value.isEmpty()) {
      *error = QString("%1 is not set in %2").arg(key, iniPath);
      return std::nullopt;
    }
  }
  return config;
}

}  // namespace facets::service
