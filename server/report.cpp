/*
 * Turns the report's requests into replies, keeping no state between them beyond what the store
 * holds. The list, student and CSV handlers first ask reader() who is calling and answer 401 with
 * the login page when it gives a reason instead of a Reader. They then build a query that carries
 * the reader's rights, read the store and hand the rows to the html functions. login() and
 * logout() skip that check and, when they succeed, redirect to the list with a Set-Cookie that
 * starts or drops the session.
 */
#include "report.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <chrono>
#include <map>

#include "core/pure/form.h"
#include "history.h"
#include "report_cards.h"
#include "report_class.h"
#include "report_pages.h"
#include "service_log.h"
#include "teachers.h"

namespace facets::service {
namespace {

using Clock = ReportAccess::Clock;
using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

// Both the redirect target and the cookie's Path. Logging out replaces the cookie only because it
// names the same Path as logging in did.
constexpr char kCookiePath[] = "/relatorio";
// Weeks of a student's chart, this one included.
constexpr int kChartWeeks = 12;
// Most rows of one export: a class is far smaller.
constexpr std::size_t kExportCap = 5000;
// Nothing is fetched: no scripts, fonts or pictures; the style sheet is inline.
constexpr char kPolicy[] =
    "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; base-uri 'none'; "
    "frame-ancestors 'none'";

// "no-store" keeps pages with student names out of browser and proxy caches. Replies that need
// more headers append to this list, as loginReply does.
Reply htmlReply(int status, QByteArray body) {
  Reply reply(status, "text/html; charset=utf-8", std::move(body));
  reply.headers = {{"Cache-Control", "no-store"},
                   {"Content-Security-Policy", kPolicy},
                   {"X-Content-Type-Options", "nosniff"},
                   {"Referrer-Policy", "no-referrer"}};
  return reply;
}

// `reason` stays in the Reply and is not put on the page; only `message` reaches the visitor, and
// it is empty unless a login attempt has just failed.
Reply loginReply(const QString& reason, const QString& message = {}) {
  Reply reply = htmlReply(401, html::loginPage(message));
  reply.reason = reason;
  reply.headers.emplace_back("WWW-Authenticate", "Bearer realm=\"relatorio\"");
  return reply;
}

// A redirect to the list (a fixed path, so nothing of the request reaches it).
Reply seeList(const QByteArray& cookie) {
  // 303 makes the browser fetch the list with GET after the POST, so reloading it does not send
  // the password or token again.
  Reply reply(303, "text/plain; charset=utf-8", "See Other");
  reply.headers = {
      {"Location", kCookiePath}, {"Cache-Control", "no-store"}, {"Set-Cookie", cookie}};
  return reply;
}

// Minutes convert to seconds exactly: a 30-minute lifetime becomes Max-Age=1800. Zero makes the
// browser delete the cookie.
QByteArray sessionCookie(const QByteArray& id, std::chrono::seconds maxAge) {
  return QByteArray(kReportCookie) + "=" + id + "; Path=" + kCookiePath +
         "; Max-Age=" + QByteArray::number(static_cast<qlonglong>(maxAge.count())) +
         "; HttpOnly; SameSite=Strict";
}

// The values of the report's cookie in a "Cookie" header.
std::vector<QByteArray> sessionIds(const QByteArray& cookies) {
  // A browser may send several cookies of one name, so the callers get them all and try or end
  // each.
  std::vector<QByteArray> ids;
  for (const QByteArray& part : cookies.split(';')) {
    const QByteArray item = part.trimmed();
    const qsizetype eq = item.indexOf('=');
    // `eq > 0` skips parts without a name or without '='. For "a=1; facets_report=X" the result is
    // just "X".
    if (eq > 0 && item.left(eq) == kReportCookie) ids.push_back(item.mid(eq + 1));
  }
  return ids;
}

Reply badRequest(const QString& reason) {
  return {400, "text/plain; charset=utf-8", "Bad Request", reason};
}

}  // namespace

// The store is kept by reference, here and in access_, so it must outlive this object. The card
// titles are read once, and later edits of their file are not picked up.
Report::Report(const ServiceConfig& config, Store& store)
    : access_(config.reportAdminToken, std::chrono::minutes(config.reportSessionMinutes), store),
      store_(store),
      cardTitles_(loadCardTitles(config.reportCards)),
      mailDomain_(config.mailDomain.toStdString()),
      zone_(schoolZone(config.reportTimeZone)) {
  if (config.reportAdminToken.isEmpty())
    qCWarning(lcService).noquote() << "report/admin_token is not set: only teacher accounts get in";
}

std::variant<Report::Reader, QString> Report::reader(const ReportRequest& request) const {
  // An Authorization header decides alone: a wrong one is refused even when a valid session cookie
  // comes with it.
  if (!request.authorization.isEmpty()) {
    if (access_.bearerAccepted(request.authorization)) return Reader{{true, 0}, QStringLiteral("Administrador")};
    return QStringLiteral("wrong authorization");
  }
  const auto now = Clock::now();
  for (const QByteArray& id : sessionIds(request.cookies)) {
    const auto rights = access_.sessionReader(id, now);
    // An unknown or expired id does not end the search; the first id that leads to a reader wins.
    if (!rights) continue;
    // Teacher id 0 stands for the administrator, as in the bearer case above and in startSession's
    // default.
    if (rights->teacherId == 0) return Reader{*rights, QStringLiteral("Administrador")};
    // The account is looked up on each request, so a session whose teacher is no longer found
    // gives no access.
    const auto teacher = store_.findTeacher(rights->teacherId);
    if (!teacher) continue;
    return Reader{*rights, QString::fromStdString(teacher->fullName.empty() ? teacher->login : teacher->fullName)};
  }
  return QStringLiteral("no token or session");
}

namespace {

// The school's date can differ from the UTC one: 01:30 UTC on a Monday is still Sunday at UTC-3,
// and the week must then be the earlier one.
QString today(const QTimeZone& zone) {
  return QDateTime::currentDateTimeUtc().toTimeZone(zone).date().toString(Qt::ISODate);
}

}  // namespace

StudentQuery Report::studentQuery(const Reader& reader, const html::ListParams& params) const {
  StudentQuery q;
  q.reader = reader.rights;
  q.branch = params.branch;
  q.courseName = params.courseName;
  q.name = params.name;
  q.started = params.started;
  // Checked again here although listParams already drops it for teachers, so the query does not
  // depend on who filled the params.
  q.unenrolled = params.unenrolled && reader.rights.admin;
  q.order = params.order;
  q.descending = params.descending;
  const QString monday = mondayOf(today(zone_));
  // Days counted from this week's Monday: +6 is its Sunday, -7 to -1 the Monday to Sunday before,
  // so the two weeks neither overlap nor leave a gap.
  q.thisWeekFrom = monday.toStdString();
  q.thisWeekTo = addDays(monday, 6).toStdString();
  q.lastWeekFrom = addDays(monday, -7).toStdString();
  q.lastWeekTo = addDays(monday, -1).toStdString();
  q.mailDomain = mailDomain_;
  q.limit = html::kPageSize;
  // Page 1 starts at 0 and page 3 at 2 * kPageSize. The cast comes before the product because the
  // page may be as high as 1000000.
  q.offset = static_cast<std::int64_t>(params.page - 1) * html::kPageSize;
  return q;
}

Reply Report::list(const ReportRequest& request) {
  const auto who = reader(request);
  if (const auto* why = std::get_if<QString>(&who)) return loginReply(*why);
  const Reader& r = std::get<Reader>(who);
  html::ListView view;
  view.params = html::listParams(request.query, r.rights.admin);
  // One query serves both the rows and the totals, so the pager counts the same students that the
  // table lists.
  const StudentQuery q = studentQuery(r, view.params);
  view.rows = store_.listStudents(q);
  // The figures' sums cost a pass over every student: only for a class.
  view.totals = store_.studentTotals(q, view.params.isClass());
  view.classes = store_.classes(r.rights);
  view.admin = r.rights.admin;
  view.reader = r.name;
  view.zone = zone_;
  // Taken from the query rather than computed again, so the date in the legend matches the sums
  // even if midnight passes meanwhile.
  view.thisWeek = QString::fromStdString(q.thisWeekFrom);
  return htmlReply(200, html::listPage(view));
}

Reply Report::exportCsv(const ReportRequest& request) {
  const auto who = reader(request);
  if (const auto* why = std::get_if<QString>(&who)) return loginReply(*why);
  const Reader& r = std::get<Reader>(who);
  html::ListParams params = html::listParams(request.query, r.rights.admin);
  if (!params.isClass()) return badRequest(QStringLiteral("export without a class"));
  // A class the reader may not see gets the not-found page, not a message that it is forbidden.
  if (!store_.mayRead(r.rights, params.branch, params.courseName)) return htmlReply(404, html::notFoundPage());
  // A "pagina" in the address would otherwise start the export further down and leave out the
  // first students.
  params.page = 1;
  StudentQuery q = studentQuery(r, params);
  // A class, read a page at a time.
  std::vector<StudentRow> rows;
  for (;;) {
    std::vector<StudentRow> page = store_.listStudents(q);
    rows.insert(rows.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    // A page shorter than the limit is the last; a class that fills its pages exactly costs one
    // more, empty read. The cap is tested after a whole page, so the result may pass it by less
    // than a page.
    if (page.size() < static_cast<std::size_t>(q.limit) || rows.size() >= kExportCap) break;
    q.offset += q.limit;
  }
  Reply reply(200, "text/csv; charset=utf-8", html::classCsv(rows, zone_));
  const QString file = QStringLiteral("%1-%2.csv").arg(QString::fromStdString(params.branch),
                                                       QString::fromStdString(params.courseName));
  // The plain name is for clients that do not read filename*. Percent-encoding carries accents and
  // keeps quotes and line breaks of a class name out of the header.
  reply.headers = {{"Cache-Control", "no-store"},
                   {"X-Content-Type-Options", "nosniff"},
                   {"Content-Disposition", "attachment; filename=\"turma.csv\"; filename*=UTF-8''" +
                                               QUrl::toPercentEncoding(file)}};
  return reply;
}

Reply Report::student(const QString& id, const ReportRequest& request) {
  const auto who = reader(request);
  if (const auto* why = std::get_if<QString>(&who)) return loginReply(*why);
  const Reader& r = std::get<Reader>(who);
  // At most 18 digits, so the value stays below 10^18 and toLongLong cannot overflow.
  static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,17}$"));
  const auto row = number.match(id).hasMatch() ? store_.findProgress(id.toLongLong()) : std::nullopt;
  if (!row) return htmlReply(404, html::notFoundPage());
  html::StudentView view;
  view.enrolment = store_.enrolmentOf(*row, mailDomain_);
  // A teacher sees the students of their classes only; the others are not found.
  if (!r.rights.admin &&
      (!view.enrolment || !store_.mayRead(r.rights, view.enrolment->branch, view.enrolment->courseName)))
    return htmlReply(404, html::notFoundPage());
  view.row = *row;
  view.zone = zone_;
  view.reader = r.name;
  view.thisWeek = mondayOf(today(zone_));
  // With 12 weeks the chart starts 7 * 11 = 77 days before this Monday.
  view.firstWeek = addDays(view.thisWeek, -7 * (kChartWeeks - 1));
  view.history = store_.history(row->id, view.firstWeek.toStdString());
  return htmlReply(200, html::studentPage(view, cardTitles_));
}

Reply Report::login(const ReportRequest& request) {
  const auto form = decodeForm(std::string_view(request.body.constData(), request.body.size()));
  if (!form) return badRequest(QStringLiteral("malformed form"));
  // The pointers refer to strings inside `form`, which must stay alive and unchanged while they
  // are used.
  std::map<std::string, std::vector<const std::string*>> fields;
  for (const auto& [name, value] : *form) fields[name].push_back(&value);
  // A field sent twice counts as missing, so no choice is made between two values.
  const auto one = [&](const char* name) -> const std::string* {
    const auto it = fields.find(name);
    return it != fields.end() && it->second.size() == 1 ? it->second.front() : nullptr;
  };
  // The mere presence of "token", even empty or repeated, selects the administrator's login; it
  // does not fall back to login and password.
  if (fields.contains("token")) {
    const std::string* token = one("token");
    if (!token || !access_.tokenAccepted(*token))
      return loginReply(QStringLiteral("missing or wrong token"), QStringLiteral("Token incorreto. Tente de novo."));
    return seeList(sessionCookie(access_.startSession(Clock::now()), access_.sessionLifetime()));
  }
  const std::string* login = one("usuario");
  const std::string* password = one("senha");
  // signIn runs only when both fields are there. A missing field and a refused sign-in get the
  // same message.
  const auto teacher = login && password ? signIn(store_, *login, *password) : std::nullopt;
  if (!teacher)
    return loginReply(QStringLiteral("wrong login or password"),
                      QStringLiteral("Login ou senha incorretos. Tente de novo."));
  return seeList(sessionCookie(access_.startSession(Clock::now(), teacher->id), access_.sessionLifetime()));
}

// Needs no valid reader, so an expired session can be left too. The redirect then leads to the
// login form, unless the browser also sends a valid token.
Reply Report::logout(const ReportRequest& request) {
  for (const QByteArray& id : sessionIds(request.cookies)) access_.endSession(id);
  return seeList(sessionCookie({}, std::chrono::seconds(0)));
}

}  // namespace facets::service
