#pragma once
// The school web service and the branch directory as the app calls them:
// addresses and tokens from the settings, URL-encoded forms with their fields
// in order, the error rule and the GET log lines.
//
// Each request belongs to a task of the screen that sends it; keep the call
// in a local of the task (`co_await untilDone(call.get())`). Leaving the
// screen ends the task, and dropping the call abandons the request.
#include <QString>
#include <QUrl>

#include "core/pure/form.h"
#include "core/pure/service_paths.h"
#include "platform/services.h"

namespace facets {

namespace web {

// The message a POST sender shows when its request fails.
inline const QString kAccessError = QStringLiteral("Erro de acesso ao sistema!");
// Said beside it when the server's certificate could not be verified.
inline const QString kUntrustedServer = QStringLiteral(QT_TRANSLATE_NOOP(
    "web",
    "Não foi possível confirmar que este é o servidor da escola: o certificado dele não é "
    "de confiança neste aparelho. Avise o responsável pela informática da escola."));

// `path` on the school web service (setting service/base_url).
QUrl serviceUrl(const char* path);
// `path` on the directory host (setting directory/base_url).
QUrl directoryUrl(const char* path);

// The form tokens, sent as "myform_hash": the account token (account check,
// progress messages) and the e-mail check token.
std::string accountToken();
std::string emailCheckToken();
// The partner platform's mail domain (without the at sign).
QString mailDomain();

// A POST of `fields`, in their order, as an application/x-www-form-urlencoded
// body. Field values are never logged (the first one is a token).
HttpCallPtr post(const QUrl& url, const FormFields& fields);
HttpCallPtr get(const QUrl& url);

// A request has failed when the client reports an error text (no
// connection, an error status).
inline bool failed(const HttpCall& call) { return !call.error().isEmpty(); }

// For a POST sender, once the call is done: when it failed, writes the error
// text to the log and returns true; the sender then shows kAccessError.
[[nodiscard]] bool postFailed(const HttpCall& call);

// What a POST sender shows for a failed call: kAccessError, followed on a new
// line by kUntrustedServer when the server's certificate was refused.
QString accessError(const HttpCall& call);

// For a GET sender, once the call is done: writes "Espera o request...", then
// "WWW Error: " and the error text (returns false) or "WWW Ok!: " and the
// body (returns true).
[[nodiscard]] bool getSucceeded(const HttpCall& call);

// The body as text, and its length in characters.
QString bodyText(const HttpCall& call);
// What a log line shows of the body: its first 2 KiB and a note of its size.
QString bodyForLog(const HttpCall& call);
std::size_t bodyLength(const HttpCall& call);

}  // namespace web
}  // namespace facets
