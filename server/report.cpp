#include "report.h"

#include <QRegularExpression>
#include <chrono>

#include "core/pure/form.h"
#include "report_cards.h"
#include "report_pages.h"
#include "service_log.h"

namespace facets::service {
namespace {

using Clock = ReportAccess::Clock;
using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

constexpr char kCookiePath[] = "/relatorio";
// Nothing is fetched: no scripts, fonts or pictures; the style sheet is inline.
constexpr char kPolicy[] =
    "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; base-uri 'none'; "
    "frame-ancestors 'none'";

Reply htmlReply(int status, QByteArray body) {
  Reply reply(status, "text/html; charset=utf-8", std::move(body));
  reply.headers = {{"Cache-Control", "no-store"},
                   {"Content-Security-Policy", kPolicy},
                   {"X-Content-Type-Options", "nosniff"},
                   {"Referrer-Policy", "no-referrer"}};
  return reply;
}

Reply loginReply(const QString& reason, const QString& message = {}) {
  Reply reply = htmlReply(401, html::loginPage(message));
  reply.reason = reason;
  reply.headers.emplace_back("WWW-Authenticate", "Bearer realm=\"relatorio\"");
  return reply;
}

// A redirect to the list (a fixed path, so nothing of the request reaches it).
Reply seeList(const QByteArray& cookie) {
  Reply reply(303, "text/plain; charset=utf-8", "See Other");
  reply.headers = {
      {"Location", kCookiePath}, {"Cache-Control", "no-store"}, {"Set-Cookie", cookie}};
  return reply;
}

QByteArray sessionCookie(const QByteArray& id, std::chrono::seconds maxAge) {
  return QByteArray(kReportCookie) + "=" + id + "; Path=" + kCookiePath +
         "; Max-Age=" + QByteArray::number(static_cast<qlonglong>(maxAge.count())) +
         "; HttpOnly; SameSite=Strict";
}

// The values of the report's cookie in a "Cookie" header.
std::vector<QByteArray> sessionIds(const QByteArray& cookies) {
  std::vector<QByteArray> ids;
  for (const QByteArray& part : cookies.split(';')) {
    const QByteArray item = part.trimmed();
    const qsizetype eq = item.indexOf('=');
    if (eq > 0 && item.left(eq) == kReportCookie) ids.push_back(item.mid(eq + 1));
  }
  return ids;
}

Reply badRequest(const QString& reason) {
  return {400, "text/plain; charset=utf-8", "Bad Request", reason};
}

}  // namespace

Report::Report(const ServiceConfig& config, Store& store)
    : access_(config.reportAdminToken, std::chrono::minutes(config.reportSessionMinutes), store),
      store_(store),
      cardTitles_(loadCardTitles(config.reportCards)) {
  if (config.reportAdminToken.isEmpty())
    qCWarning(lcService).noquote() << "report/admin_token is not set: the report lets nobody in";
}

std::optional<QString> Report::refusal(const ReportRequest& request) const {
  if (!request.authorization.isEmpty()) {
    if (access_.bearerAccepted(request.authorization)) return std::nullopt;
    return QStringLiteral("wrong authorization");
  }
  const auto now = Clock::now();
  for (const QByteArray& id : sessionIds(request.cookies))
    if (access_.sessionValid(id, now)) return std::nullopt;
  return QStringLiteral("no token or session");
}

Reply Report::list(const ReportRequest& request) {
  if (const auto why = refusal(request)) return loginReply(*why);
  const html::ListSort sort =
      html::listSort(request.query.queryItemValue(QStringLiteral("sort"), QUrl::FullyDecoded),
                     request.query.queryItemValue(QStringLiteral("dir"), QUrl::FullyDecoded));
  return htmlReply(200, html::listPage(store_.listProgress(sort.order, sort.descending), sort));
}

Reply Report::student(const QString& id, const ReportRequest& request) {
  if (const auto why = refusal(request)) return loginReply(*why);
  static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,17}$"));
  const auto row =
      number.match(id).hasMatch() ? store_.findProgress(id.toLongLong()) : std::nullopt;
  if (!row) return htmlReply(404, html::notFoundPage());
  return htmlReply(200, html::studentPage(*row, cardTitles_));
}

Reply Report::login(const ReportRequest& request) {
  const auto form = decodeForm(std::string_view(request.body.constData(), request.body.size()));
  if (!form) return badRequest(QStringLiteral("malformed form"));
  int given = 0;
  bool accepted = false;
  for (const auto& [name, value] : *form) {
    if (name != "token") continue;
    ++given;
    accepted = access_.tokenAccepted(value);
  }
  if (given != 1 || !accepted)
    return loginReply(QStringLiteral("missing or wrong token"),
                      QStringLiteral("Token incorreto. Tente de novo."));
  const QByteArray id = access_.startSession(Clock::now());
  return seeList(sessionCookie(id, access_.sessionLifetime()));
}

Reply Report::logout(const ReportRequest& request) {
  for (const QByteArray& id : sessionIds(request.cookies)) access_.endSession(id);
  return seeList(sessionCookie({}, std::chrono::seconds(0)));
}

}  // namespace facets::service
