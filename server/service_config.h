#pragma once
// Settings of the school service, read from its INI file.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace facets::service {

enum class StoreKind { Sqlite, Postgres };  // store/kind: sqlite | postgresql

// [postgresql]; empty values are left to libpq (PGHOST, PGPORT, PGUSER, the
// password file ~/.pgpass or PGPASSFILE, the local socket).
struct PostgresSettings {
  QString host;      // host name, address or socket folder
  int port = 0;      // 0: libpq's default
  QString database;  // required
  QString user;
  QString options;  // QPSQL connect options, e.g. "sslmode=verify-full;connect_timeout=5"
};

struct ServiceConfig {
  QString accountToken;     // tokens/account
  QString emailCheckToken;  // tokens/email_check
  QString mailDomain;       // partner/mail_domain
  // Seed files, absolute; an empty path loads nothing.
  QString accountsSeed;   // seed/accounts
  QString directorySeed;  // seed/directory
  QString linksSeed;      // seed/links
  // links/base_url: prefix of the link templates that are paths; empty means
  // this service's own address.
  QString linksBaseUrl;
  // [limits]
  qsizetype maxBodyBytes = 64 * 1024;    // max_body_bytes
  qsizetype maxHeaderBytes = 16 * 1024;  // max_header_bytes: request line and headers
  int readTimeoutSeconds = 10;           // read_timeout_seconds: one whole request
  int idleTimeoutSeconds = 30;           // idle_timeout_seconds: keep-alive between requests
  int maxConnections = 10000;            // max_connections: beyond it, 503
  int listenBacklog = 4096;              // listen_backlog
  int threads = 0;                       // server/threads; 0: one per processor
  StoreKind storeKind = StoreKind::Sqlite;
  QString sqliteFile;  // store/sqlite_file, absolute; empty: the default place
  PostgresSettings postgres;
  // report/admin_token: the teacher report's token; empty turns the report off.
  QString reportAdminToken;
  int reportSessionMinutes = 60;  // report/session_minutes
  // report/cards: the app's vocabulary content, for the card titles; absolute,
  // empty: the cards are numbered.
  QString reportCards;
  // report/time_zone: the school's time zone (an IANA name) for the report's
  // days and weeks; empty: the server's.
  QString reportTimeZone;
  // report/history_days: days of each student's history kept.
  int reportHistoryDays = 730;
  // What a client may do, per address ([limits]); behind proxies the
  // address is the one they forward.
  int lookupsPerMinute = 60;          // lookups_per_minute: account checks
  int reportFailuresPerHour = 20;     // report_failures_per_hour: failed report sign-ins
  int connectionsPerAddress = 500;    // connections_per_address
  QStringList trustedProxies;         // server/trusted_proxies: addresses whose X-Forwarded-For is read
  // [identity]: progress is kept only for known students unless known_only=false.
  bool uploadsKnownOnly = true;       // known_only
  QStringList acceptedEmailDomains;   // email_domains: every address of these is known
  bool reportSecureCookie = false;    // report/secure_cookie: the session cookie only over HTTPS
  QString configDir;                   // folder of the INI file
};

// Reads `iniPath`. Seed paths are taken relative to the INI file's folder.
// Fails (with *error set) when the file is missing, a token or the mail
// domain is empty, a number is not one, or the store is unknown or lacks
// its database.
[[nodiscard]] std::optional<ServiceConfig> loadConfig(const QString& iniPath, QString* error);

}  // namespace facets::service
