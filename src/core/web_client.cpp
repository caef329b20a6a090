/*
 * Builds addresses from settings, sends forms and GETs through the shared services, and gives
 * finished calls one rule for failure and logging. Settings are read anew on each use, and a
 * lacking settings object reads as empty text. Senders wait for a call themselves before passing
 * it to postFailed() or getSucceeded().
 */
#include "core/web_client.h"

#include "core/pure/text.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace facets::web {
namespace {

QString setting(const char* key) {
  const Config* config = services().settings;
  return config ? config->value(QString::fromLatin1(key)) : QString();
}

// Slashes at the end of the base are dropped and none is added, so the path brings its own:
// "base//" and "/x" give "base/x".
QUrl under(const char* baseKey, const char* path) {
  QString base = setting(baseKey);
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  return QUrl(base + QLatin1String(path));
}

}  // namespace

QUrl serviceUrl(const char* path) { return under("service/base_url", path); }
QUrl directoryUrl(const char* path) { return under("directory/base_url", path); }

std::string accountToken() { return setting("tokens/account").toStdString(); }
std::string emailCheckToken() { return setting("tokens/email_check").toStdString(); }
QString mailDomain() { return setting("partner/mail_domain"); }

HttpCallPtr post(const QUrl& url, const FormFields& fields) {
  return services().http->postForm(url, QByteArray::fromStdString(encodeForm(fields)));
}

HttpCallPtr get(const QUrl& url) { return services().http->get(url); }

bool postFailed(const HttpCall& call) {
  if (!failed(call)) return false;
  log::write(call.error());
  return true;
}

QString accessError(const HttpCall& call) {
  return call.untrustedServer() ? kAccessError + QLatin1Char('\n') + language::translate("web", kUntrustedServer) : kAccessError;
}

bool getSucceeded(const HttpCall& call) {
  log::write(QStringLiteral("Espera o request..."));
  if (failed(call)) {
    log::write(QStringLiteral("WWW Error: ") + call.error());
    return false;
  }
  log::write(QStringLiteral("WWW Ok!: ") + bodyForLog(call));
  return true;
}

QString bodyText(const HttpCall& call) { return QString::fromUtf8(call.body()); }
QString bodyForLog(const HttpCall& call) { return log::excerpt(call.body()); }
// Counts over the raw bytes in place, without building the QString that bodyText() makes; the view
// lives only for this call.
std::size_t bodyLength(const HttpCall& call) {
  return text::length(std::string_view(call.body().constData(), std::size_t(call.body().size())));
}

}  // namespace facets::web
