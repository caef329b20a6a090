#pragma once
// Settings of the school service, read from its INI file.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace facets::service {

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
  qsizetype maxBodyBytes = 64 * 1024;  // limits/max_body_bytes
  // report/admin_token: the teacher report's token; empty turns the report off.
  QString reportAdminToken;
  int reportSessionMinutes = 60;  // report/session_minutes
  // report/cards: the app's vocabulary content, for the card titles; absolute,
  // empty: the cards are numbered.
  QString reportCards;
  QString configDir;                   // folder of the INI file
};

// Reads `iniPath`. Seed paths are taken relative to the INI file's folder.
// Fails (with *error set) when the file is missing or a token or the mail
// domain is empty.
std::optional<ServiceConfig> loadConfig(const QString& iniPath, QString* error);

}  // namespace facets::service
