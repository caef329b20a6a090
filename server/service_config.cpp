/*
 * Builds a ServiceConfig from an INI file, or stops at the first setting it cannot accept and
 * describes it in *error. loadConfig() starts from the struct's defaults, reads texts and paths,
 * then runs the number, switch, client and store readers in a chain that ends at the first false.
 * Relative paths are resolved against the INI file's folder, not the working directory. The tokens
 * and the mail domain are checked for being set at the very end.
 */
#include "service_config.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QTimeZone>
#include <limits>

#include "ini_file.h"

namespace facets::service {
namespace {

// A missing key and a blank value both give an empty text, so callers cannot tell them apart.
QString setting(const IniFile& ini, const char* key) {
  return ini.value(QLatin1String(key)).toString().trimmed();
}

QString seedPath(const IniFile& ini, const QDir& dir, const char* key) {
  const QString path = setting(ini, key);
  // In the folder /etc/app, "seed/../a.json" becomes /etc/app/a.json, while an absolute path keeps
  // its place. An empty setting must stay empty: resolved, it would name the folder itself.
  return path.isEmpty() ? QString() : QDir::cleanPath(dir.absoluteFilePath(path));
}

// Leaves `value` as it is when `key` is not set; false, with *error set, when
// it is set to anything but a number from `least` on.
template <typename Number>
bool readNumber(const IniFile& ini, const char* key, Number& value, QString* error,
                qlonglong least = 1) {
  // A key that is present but blank does not count as unset: it goes on to the conversion and
  // fails there.
  if (!ini.contains(QLatin1String(key))) return true;
  bool ok = false;
  const qlonglong read = ini.value(QLatin1String(key)).toLongLong(&ok);
  // The upper bound is tested before the cast: 3000000000 for an int setting is refused rather
  // than turned into another number.
  if (!ok || read < least || read > std::numeric_limits<Number>::max()) {
    *error = least > 0 ? QStringLiteral("%1 must be a positive number").arg(QLatin1String(key))
                       : QStringLiteral("%1 must be a number from %2 on").arg(QLatin1String(key)).arg(least);
    return false;
  }
  value = static_cast<Number>(read);
  return true;
}

bool readStore(const IniFile& ini, const QString& iniPath, ServiceConfig& config, QString* error) {
  const QString kind = setting(ini, "store/kind");
  // SQLite is the default, so nothing more is read; a [postgresql] section may stay in the file
  // unused.
  if (kind.isEmpty() || kind == QLatin1String("sqlite")) return true;
  if (kind != QLatin1String("postgresql")) {
    *error = QStringLiteral("store/kind must be sqlite or postgresql, not %1").arg(kind);
    return false;
  }
  config.storeKind = StoreKind::Postgres;
  PostgresSettings& pg = config.postgres;
  pg.host = setting(ini, "postgresql/host");
  pg.database = setting(ini, "postgresql/database");
  pg.user = setting(ini, "postgresql/user");
  pg.options = setting(ini, "postgresql/options");
  // Without the key the port keeps its 0, though a written 0 is refused.
  if (!readNumber(ini, "postgresql/port", pg.port, error)) return false;
  // The one PostgreSQL value that must be set here; the others may be left empty for libpq.
  if (pg.database.isEmpty()) {
    *error = QStringLiteral("postgresql/database is not set in %1").arg(iniPath);
    return false;
  }
  return true;
}

// Case does not matter, so "YES" is true. A missing key keeps the default, but a blank value is an
// error.
bool readSwitch(const IniFile& ini, const char* key, bool& value, QString* error) {
  if (!ini.contains(QLatin1String(key))) return true;
  const QString text = setting(ini, key).toLower();
  if (text == QLatin1String("true") || text == QLatin1String("yes") || text == QLatin1String("1")) {
    value = true;
  } else if (text == QLatin1String("false") || text == QLatin1String("no") || text == QLatin1String("0")) {
    value = false;
  } else {
    *error = QStringLiteral("%1 must be true or false").arg(QLatin1String(key));
    return false;
  }
  return true;
}

// What one client may do, who is known, and whose forwarded address counts.
bool readClientLimits(const IniFile& ini, ServiceConfig& config, QString* error) {
  config.trustedProxies = ini.list(QStringLiteral("server/trusted_proxies"));
  for (const QString& proxy : config.trustedProxies) {
    if (QHostAddress(proxy).isNull()) {
      *error = QStringLiteral("server/trusted_proxies: not an IP address: %1").arg(proxy);
      return false;
    }
  }
  config.acceptedEmailDomains = ini.list(QStringLiteral("identity/email_domains"));
  // The && chain stops at the first failure, so *error keeps the message of that setting.
  return readNumber(ini, "limits/lookups_per_minute", config.lookupsPerMinute, error) &&
         readNumber(ini, "limits/report_failures_per_hour", config.reportFailuresPerHour, error) &&
         readNumber(ini, "limits/connections_per_address", config.connectionsPerAddress, error) &&
         readSwitch(ini, "identity/known_only", config.uploadsKnownOnly, error) &&
         readSwitch(ini, "report/secure_cookie", config.reportSecureCookie, error);
}

}  // namespace

std::optional<ServiceConfig> loadConfig(const QString& iniPath, QString* error) {
  const QFileInfo file(iniPath);
  // isFile() also turns away a folder, which can exist and be readable.
  if (!file.isFile() || !file.isReadable()) {
    *error = QStringLiteral("cannot read the settings file ") + iniPath;
    return std::nullopt;
  }
  // Values are read whole, ';' and ',' included; a line it cannot read stops the start.
  const auto read = IniFile::read(file.absoluteFilePath(), error);
  if (!read) return std::nullopt;
  const IniFile& ini = *read;
  // Taken from the absolute path, so the seed paths stay right if the process changes its working
  // directory later.
  const QDir dir = file.absoluteDir();
  ServiceConfig config;
  config.configDir = dir.absolutePath();
  // The tokens bypass setting() and its trimming: spaces that the reader keeps are part of the
  // token.
  config.accountToken = ini.value(QStringLiteral("tokens/account")).toString();
  config.emailCheckToken = ini.value(QStringLiteral("tokens/email_check")).toString();
  config.mailDomain = setting(ini, "partner/mail_domain");
  config.accountsSeed = seedPath(ini, dir, "seed/accounts");
  config.directorySeed = seedPath(ini, dir, "seed/directory");
  config.linksSeed = seedPath(ini, dir, "seed/links");
  config.linksBaseUrl = setting(ini, "links/base_url");
  config.reportAdminToken = ini.value(QStringLiteral("report/admin_token")).toString();
  config.reportCards = seedPath(ini, dir, "report/cards");
  config.reportTimeZone = setting(ini, "report/time_zone");
  // A misspelt zone stops the start here rather than showing up later in the report's days. An
  // empty one is allowed and skips the test.
  if (!config.reportTimeZone.isEmpty() && !QTimeZone(config.reportTimeZone.toUtf8()).isValid()) {
    *error = QStringLiteral("report/time_zone is no known time zone: %1").arg(config.reportTimeZone);
    return std::nullopt;
  }
  config.sqliteFile = seedPath(ini, dir, "store/sqlite_file");
  // The || chain ends at the first reader that fails, which has set *error by then. server/threads
  // alone may be 0, its least value being passed as the last argument.
  if (!readNumber(ini, "limits/max_body_bytes", config.maxBodyBytes, error) ||
      !readNumber(ini, "limits/max_header_bytes", config.maxHeaderBytes, error) ||
      !readNumber(ini, "limits/read_timeout_seconds", config.readTimeoutSeconds, error) ||
      !readNumber(ini, "limits/idle_timeout_seconds", config.idleTimeoutSeconds, error) ||
      !readNumber(ini, "limits/max_connections", config.maxConnections, error) ||
      !readNumber(ini, "limits/listen_backlog", config.listenBacklog, error) ||
      !readNumber(ini, "server/threads", config.threads, error, 0) ||
      !readNumber(ini, "report/session_minutes", config.reportSessionMinutes, error) ||
      !readNumber(ini, "report/history_days", config.reportHistoryDays, error) ||
      !readClientLimits(ini, config, error) ||
      !readStore(ini, iniPath, config, error))
    return std::nullopt;
  // These have no usable default, so an empty value, whether missing or blank, ends the load with
  // the key's name in the message.
  for (const auto& [key, value] : {std::pair{"tokens/account", config.accountToken},
                                   std::pair{"tokens/email_check", config.emailCheckToken},
                                   std::pair{"partner/mail_domain", config.mailDomain}}) {
    if (value.isEmpty()) {
      *error = QStringLiteral("%1 is not set in %2").arg(QLatin1String(key), iniPath);
      return std::nullopt;
    }
  }
  return config;
}

}  // namespace facets::service
