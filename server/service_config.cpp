#include "service_config.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <limits>

namespace facets::service {
namespace {

QString seedPath(const QSettings& ini, const QDir& dir, const char* key) {
  const QString path = ini.value(key).toString().trimmed();
  return path.isEmpty() ? QString() : QDir::cleanPath(dir.absoluteFilePath(path));
}

// Leaves `value` as it is when `key` is not set; false, with *error set, when
// it is set to anything but a positive number.
template <typename Number>
bool readPositive(const QSettings& ini, const char* key, Number& value, QString* error) {
  if (!ini.contains(key)) return true;
  bool ok = false;
  const qlonglong read = ini.value(key).toLongLong(&ok);
  if (!ok || read <= 0 || read > std::numeric_limits<Number>::max()) {
    *error = QString("%1 must be a positive number").arg(key);
    return false;
  }
  value = static_cast<Number>(read);
  return true;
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
  config.reportAdminToken = ini.value("report/admin_token").toString();
  config.reportCards = seedPath(ini, dir, "report/cards");
  if (!readPositive(ini, "limits/max_body_bytes", config.maxBodyBytes, error) ||
      !readPositive(ini, "report/session_minutes", config.reportSessionMinutes, error))
    return std::nullopt;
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
