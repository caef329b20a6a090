/*
 * Turns stored values into display text and wraps finished markup in a complete HTML document. Two
 * kinds of result must be kept apart: escape, shown and uploadTime return markup that can go
 * straight into a body, while minutesSeconds, minutesText and uploadTimeText return plain text.
 * Stored text should be escaped exactly once on its way into a body, because page inserts the body
 * as it stands and escapes just the title. The functions depend on their arguments alone; what
 * they share is the constant style sheet, which page copies into each document.
 */
#include "report_html.h"

#include <QDateTime>

namespace facets::service::html {
namespace {

using namespace Qt::StringLiterals;

// Class names here are a contract with the markup: ww, ar, mv and weeks colour the cards and bar
// charts, so renaming one means changing the code that emits it. Below 760px the students and days
// tables hide their header row and each cell becomes a line of its own, labelled through
// td::before from its data-label attribute; a new column without that attribute would show no
// label there. The students' name cell is the exception and goes without one. Keep the text ASCII,
// since page reads it as Latin-1.
constexpr char kStyle[] = R"css(
:root { color-scheme: light; --ink: #1f2937; --muted: #6b7280; --line: #e5e7eb;
  --paper: #ffffff; --back: #f3f5f9; --accent: #2f5fd0;
  --ww: #2f6fde; --ar: #e0731f; --mv: #23946a; }
* { box-sizing: border-box; }
body { margin: 0; background: var(--back); color: var(--ink);
  font: 15px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "DejaVu Sans",
    "Helvetica Neue", Arial, sans-serif; }
a { color: var(--accent); text-decoration: none; }
a:hover, a:focus { text-decoration: underline; }
.top { background: linear-gradient(120deg, #24418f, #2f6fde); color: #fff; }
.top .inner { max-width: 1180px; margin: 0 auto; padding: 22px 28px;
  display: flex; align-items: center; justify-content: space-between; gap: 16px; }
.top h1 { margin: 0; font-size: 24px; font-weight: 650; letter-spacing: .2px;
  overflow-wrap: anywhere; }
.top p { margin: 4px 0 0; opacity: .85; }
.top a { color: #fff; }
.top button { font: inherit; color: #fff; background: rgba(255,255,255,.14);
  border: 1px solid rgba(255,255,255,.45); border-radius: 8px; padding: 6px 16px; cursor: pointer; }
.top button:hover { background: rgba(255,255,255,.26); }
main { max-width: 1180px; margin: 0 auto; padding: 24px 28px 40px; }
.panel { background: var(--paper); border-radius: 12px; box-shadow: 0 1px 3px rgba(15,23,42,.08),
  0 6px 18px rgba(15,23,42,.05); overflow-x: auto; }
table { width: 100%; border-collapse: collapse; }
th, td { padding: 10px 12px; text-align: left; border-bottom: 1px solid var(--line); }
thead th { background: #f8fafc; font-size: 13px; font-weight: 600; color: #374151; }
thead th a { color: inherit; }
thead th.sorted a { color: var(--accent); }
thead th .arrow { font-size: 11px; margin-left: 3px; }
thead tr.areas th { text-align: center; font-size: 12px; text-transform: uppercase;
  letter-spacing: .6px; border-bottom: 3px solid; }
thead tr.areas th.blank { border-bottom: 1px solid var(--line); }
thead tr.areas th.ww { border-color: var(--ww); color: var(--ww); }
thead tr.areas th.ar { border-color: var(--ar); color: var(--ar); }
thead tr.areas th.mv { border-color: var(--mv); color: var(--mv); }
tbody tr:nth-child(even) { background: #fafbfd; }
tbody tr:hover { background: #eef3ff; }
tbody tr:last-child td { border-bottom: 0; }
td.num, th.num { text-align: right; font-variant-numeric: tabular-nums; }
td.course, td.branch, td.matricula { white-space: nowrap; }
td.email { overflow-wrap: anywhere; }
td.uploaded { white-space: nowrap; color: #4b5563; }
.hint { margin: 0 0 12px; color: var(--muted); font-size: 14px; }
.empty { padding: 36px; text-align: center; color: var(--muted); }
div.cards { display: grid; grid-template-columns: repeat(auto-fit, minmax(240px, 1fr)); gap: 16px;
  margin-bottom: 20px; }
.card { background: var(--paper); border-radius: 12px; padding: 16px 18px; border-top: 4px solid;
  box-shadow: 0 1px 3px rgba(15,23,42,.08); }
.card.ww { border-color: var(--ww); } .card.ar { border-color: var(--ar); }
.card.mv { border-color: var(--mv); }
.card h2 { margin: 0 0 6px; font-size: 14px; color: var(--muted); font-weight: 600; }
.card .big { font-size: 26px; font-weight: 650; font-variant-numeric: tabular-nums; }
.card .small { color: var(--muted); }
section.chart { background: var(--paper); border-radius: 12px; padding: 18px 20px; margin-bottom: 20px;
  box-shadow: 0 1px 3px rgba(15,23,42,.08); }
section.chart h2 { margin: 0 0 4px; font-size: 17px; }
section.chart p { margin: 0 0 12px; color: var(--muted); }
svg.bars { display: block; max-width: 100%; height: auto; }
svg.bars text { font-size: 13px; fill: #374151; }
svg.bars text.value { fill: #111827; font-variant-numeric: tabular-nums; }
svg.bars rect.track { fill: #eef1f6; }
svg.bars.ww rect.bar { fill: var(--ww); } svg.bars.ar rect.bar { fill: var(--ar); }
svg.bars.mv rect.bar { fill: var(--mv); }
main.login { display: grid; place-items: center; min-height: 100vh; padding: 24px; }
main.login .box { background: var(--paper); width: 100%; max-width: 400px; padding: 28px 30px;
  border-radius: 14px; box-shadow: 0 10px 30px rgba(15,23,42,.12); }
main.login h1 { margin: 0 0 6px; font-size: 22px; }
main.login p { margin: 0 0 18px; color: var(--muted); }
main.login label { display: block; font-weight: 600; margin-bottom: 6px; }
main.login input { width: 100%; font: inherit; padding: 9px 12px; border: 1px solid #cbd5e1;
  border-radius: 8px; margin-bottom: 16px; }
main.login input:focus { outline: 2px solid #93b4ff; border-color: var(--accent); }
main.login button { width: 100%; font: inherit; font-weight: 600; color: #fff; background: var(--accent);
  border: 0; border-radius: 8px; padding: 10px; cursor: pointer; }
main.login .error { color: #b91c1c; background: #fef2f2; border: 1px solid #fecaca; border-radius: 8px;
  padding: 8px 12px; }
main.login details.admin { margin-top: 18px; border-top: 1px solid var(--line); padding-top: 12px; }
main.login details.admin summary { cursor: pointer; color: var(--muted); margin-bottom: 12px; }
.top form { display: flex; align-items: center; gap: 12px; }
.top .who { opacity: .9; }
.filters { display: flex; flex-wrap: wrap; gap: 12px; align-items: flex-end; margin-bottom: 14px; }
.filters label { display: flex; flex-direction: column; font-size: 13px; font-weight: 600; color: #374151;
  gap: 4px; }
.filters select, .filters input { font: inherit; font-weight: 400; padding: 7px 10px; min-width: 150px;
  border: 1px solid #cbd5e1; border-radius: 8px; background: #fff; }
.filters button, a.export { font: inherit; font-weight: 600; color: #fff; background: var(--accent); border: 0;
  border-radius: 8px; padding: 8px 16px; cursor: pointer; }
a.export { display: inline-block; }
.legend { margin: 0 0 14px; color: #374151; font-size: 14px; }
.legend summary { cursor: pointer; color: var(--accent); }
.legend ul { margin: 8px 0 0; padding-left: 20px; }
div.bar { display: flex; justify-content: space-between; align-items: center; gap: 12px; flex-wrap: wrap;
  margin-bottom: 10px; }
.pager { display: flex; gap: 14px; align-items: center; color: var(--muted); margin: 10px 0; }
td.name a { font-weight: 600; }
td .login { display: block; color: var(--muted); font-size: 12px; overflow-wrap: anywhere; }
.muted { color: var(--muted); }
.badge { display: inline-block; background: #fff4e5; color: #9a4d00; border: 1px solid #f5c98a;
  border-radius: 999px; padding: 1px 10px; font-size: 12px; white-space: nowrap; }
tr.not-started td { color: #6b7280; }
tfoot tr.totals td { background: #eef3ff; font-weight: 600; border-top: 2px solid #c7d5f5; white-space: normal; }
tfoot tr.totals td.num { white-space: nowrap; }
td.num { white-space: nowrap; }
table.days th, table.days td { padding: 6px 10px; }
.card.weeks { border-color: #7c4dcc; }
svg.bars.weeks rect.bar { fill: #7c4dcc; }
@media (max-width: 760px) {
  .top .inner { padding: 16px; flex-wrap: wrap; }
  .top h1 { font-size: 20px; }
  main { padding: 14px 12px 32px; }
  .filters label, .filters select, .filters input { width: 100%; }
  .filters button { width: 100%; }
  .panel { overflow: visible; background: transparent; box-shadow: none; }
  table.students thead, table.days thead { display: none; }
  table.students, table.students tbody, table.students tfoot, table.students tr, table.students td,
  table.days, table.days tbody, table.days tr, table.days td { display: block; width: 100%; }
  table.students tr, table.days tr { background: var(--paper); border-radius: 12px; margin-bottom: 12px;
    padding: 8px 12px; box-shadow: 0 1px 3px rgba(15,23,42,.1); }
  table.students td, table.days td { display: flex; justify-content: space-between; gap: 12px;
    border-bottom: 1px solid var(--line); padding: 6px 0; text-align: right; white-space: normal; }
  table.students td:last-child, table.days td:last-child { border-bottom: 0; }
  table.students td::before, table.days td::before { content: attr(data-label); font-weight: 600;
    color: #374151; text-align: left; }
  table.students td.name { display: block; text-align: left; font-size: 16px; }
  table.students td.name::before { content: none; }
  tfoot tr.totals td:empty { display: none; }
}
)css";

}  // namespace

// The apostrophe has to be replaced after toHtmlEscaped. Done first, the ampersand of its entity
// would itself be escaped and the reader would see the entity's characters. For the same reason,
// escaping a text twice garbles it.
QString escape(const QString& text) {
  // toHtmlEscaped covers & < > "; the apostrophe is added for single-quoted attributes.
  return text.toHtmlEscaped().replace(u'\'', u"&#39;"_s);
}

// fromStdString reads the bytes as UTF-8, so stored text is expected in that encoding.
QString escape(const std::string& text) { return escape(QString::fromStdString(text)); }

// The sign is split off first because division and remainder of a negative number would both carry
// it: -90 would give -1 and -30 instead of "-1:30".
QString minutesSeconds(std::int64_t seconds) {
  const bool negative = seconds < 0;
  // Negating in unsigned arithmetic keeps the smallest 64-bit value defined, whose positive
  // counterpart does not fit in a signed integer.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
  // Minutes are not folded into hours, so 3700 s gives 61 and 40. The seconds are padded to two
  // digits in base 10: 125 s gives 2 and 5, shown as "2:05".
  return u"%1%2:%3"_s
      .arg(negative ? u"-"_s : QString())
      .arg(magnitude / 60)
      .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

// The raw count in brackets keeps its own sign, so -30 gives "-0:30 (-30 s)".
QString minutesAndSeconds(std::int64_t seconds) {
  return u"%1 (%2 s)"_s.arg(minutesSeconds(seconds)).arg(seconds);
}

// The offset written in the text fixes the instant: "2024-05-01T02:30:00Z" in a zone three hours
// behind UTC becomes "30/04/2024 23:30", a different day. Qt takes a text without an offset as
// local time of the running process, so stored times need their "Z".
QString uploadTimeText(const std::string& iso, const QTimeZone& zone) {
  const QString text = QString::fromStdString(iso);
  const QDateTime when = QDateTime::fromString(text, Qt::ISODate);
  // Unparsable text comes back unchanged and unescaped, which suits an export; markup needs
  // uploadTime instead.
  if (!when.isValid()) return text;
  return when.toTimeZone(zone).toString(u"dd/MM/yyyy HH:mm");
}

// Checks the parse itself before calling uploadTimeText, because that function does not tell its
// caller whether it fell back to the raw text. The fallback must be escaped and must not end up in
// a datetime attribute.
QString uploadTime(const std::string& iso, const QTimeZone& zone) {
  const QString text = QString::fromStdString(iso);
  if (!QDateTime::fromString(text, Qt::ISODate).isValid()) return escape(text);
  // The attribute keeps the stored instant while the visible text is in the reader's zone. The
  // formatted time holds digits, slashes, a colon and a space, so it needs no escaping.
  return u"<time datetime=\"%1\">%2</time>"_s.arg(escape(text), uploadTimeText(iso, zone));
}

// Rounds to the nearest minute from 60 s up: 89 s gives 119 / 60 = 1, and 90 s gives 120 / 60 = 2.
// Shorter positive times have their own text, so that a little booked time is not mistaken for
// none; zero and negative values both read "0 min".
QString minutesText(std::int64_t seconds) {
  if (seconds <= 0) return u"0 min"_s;
  if (seconds < 60) return u"< 1 min"_s;
  return u"%1 min"_s.arg((seconds + 30) / 60);
}

// The result is already markup, so callers must not escape it again. The placeholder is matched
// exactly: "null" or " NULL" would be displayed as text.
QString shown(const std::string& text) {
  return text.empty() || text == "NULL" ? u"—"_s : escape(text);
}

// The parts are joined with + rather than filled in with arg, so a "%1" inside the style sheet or
// a stored text in the body is never taken for a placeholder. The final toUtf8 must agree with the
// charset declared in the head.
QByteArray page(const QString& title, const QString& body) {
  return (u"<!doctype html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                  "<meta name=\"robots\" content=\"noindex\"><title>"_s +
          escape(title) + u"</title><style>"_s + QLatin1String(kStyle) + u"</style></head>\n<body>"_s +
          body + u"</body></html>\n"_s)
      .toUtf8();
}

}  // namespace facets::service::html
