/*
 * Builds the student list page and its CSV, and translates between the page's address and
 * ListParams. listParams() reads the query; address() writes it back for the sort headers, pager
 * and export link, so a link keeps the filters it does not change. The column table drives
 * headers, cells and sort keys, while the CSV has its own header. Text from the store must be
 * escaped once on its way into markup, and the helpers differ in whether they do it or expect it
 * done.
 */
#include "report_class.h"

#include <QDate>
#include <array>
#include <set>

#include "history.h"
#include "report_html.h"
#include "report_pages.h"

namespace facets::service::html {
namespace {

using namespace Qt::StringLiterals;

// The position in kColumns also decides which value a cell shows: row() and totalsRow() fill their
// arrays in the same order, so a column added or moved here must be changed there too.
struct Column {
  const char16_t* key;  // the "sort" parameter
  StudentOrder order;
  const char16_t* label;
  const char16_t* cell;  // the cells' class
};

// The list's columns, left to right; every one sorts.
constexpr std::array kColumns = {
    Column{u"nome", StudentOrder::Name, u"Aluno", u"name"},
    Column{u"turma", StudentOrder::Course, u"Turma", u"course"},
    Column{u"unidade", StudentOrder::Branch, u"Unidade", u"branch"},
    Column{u"matricula", StudentOrder::Matricula, u"Matrícula", u"matricula"},
    Column{u"envio", StudentOrder::UploadedAt, u"Último envio", u"uploaded"},
    Column{u"selos", StudentOrder::Stamps, u"Selos da lição", u"num stamps"},
    Column{u"cartoes", StudentOrder::Cards, u"Cartões abertos", u"num cards"},
    Column{u"telas", StudentOrder::Screens, u"Telas 3D visitadas", u"num screens"},
    Column{u"semana", StudentOrder::ThisWeek, u"Tempo nesta semana", u"num this-week"},
    Column{u"semana_passada", StudentOrder::LastWeek, u"Tempo na semana passada", u"num last-week"},
};

// One choice on the form stands for two fields of ListParams, `started` and `unenrolled`. The keys
// are repeated in situationKey() and listParams() and must change together.
struct Situation {
  const char16_t* key;
  const char16_t* label;
};
constexpr std::array kSituations = {
    Situation{u"", u"Todos"},
    Situation{u"comecou", u"Já começaram"},
    Situation{u"nao-comecou", u"Ainda não começaram"},
    Situation{u"sem-cadastro", u"Envios sem cadastro"},
};

QString q(const std::string& s) { return QString::fromStdString(s); }

QString situationKey(const ListParams& p) {
  if (p.unenrolled) return u"sem-cadastro"_s;
  if (p.started == StartedFilter::Started) return u"comecou"_s;
  if (p.started == StartedFilter::NotStarted) return u"nao-comecou"_s;
  return {};
}

QString sortKey(StudentOrder order) {
  for (const Column& c : kColumns)
    if (c.order == order) return QString::fromUtf16(c.key);
  // Reached only for an order that has no column.
  return u"nome"_s;
}

// The list's address with `p`, its values percent-encoded; as markup, escaped.
QString address(const ListParams& p) {
  // Values that filter nothing, the name order and page 1 are left out, so the plain list keeps
  // its short address.
  QUrlQuery query;
  if (!p.branch.empty()) query.addQueryItem(u"filial"_s, q(p.branch));
  if (!p.courseName.empty()) query.addQueryItem(u"turma"_s, q(p.courseName));
  if (!p.name.empty()) query.addQueryItem(u"nome"_s, q(p.name));
  if (const QString s = situationKey(p); !s.isEmpty()) query.addQueryItem(u"situacao"_s, s);
  if (p.order != StudentOrder::Name) query.addQueryItem(u"sort"_s, sortKey(p.order));
  if (p.descending) query.addQueryItem(u"dir"_s, u"desc"_s);
  if (p.page > 1) query.addQueryItem(u"pagina"_s, QString::number(p.page));
  // Percent-encode all but the unreserved characters, '&' and '=' included in values.
  QString out;
  for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
    out += out.isEmpty() ? u'?' : u'&';
    // The values were taken decoded, so each is encoded exactly once: "A&B+1" becomes "A%26B%2B1",
    // which listParams turns back into the same text.
    out += key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
  }
  return u"/relatorio"_s + out;
}

QString sortHeader(const Column& column, const ListParams& current) {
  const bool sorted = column.order == current.order;
  ListParams next = current;
  next.order = column.order;
  // Clicking the sorted column reverses it; any other column starts ascending.
  next.descending = sorted && !current.descending;
  // A page number from the old order would point at unrelated students.
  next.page = 1;
  QString th = u"<th scope=\"col\" class=\"%1%2\""_s.arg(QString::fromUtf16(column.cell), sorted ? u" sorted"_s : QString());
  if (sorted) th += u" aria-sort=\"%1\""_s.arg(current.descending ? u"descending"_s : u"ascending"_s);
  // Escaped after encoding, since the '&' between parameters must be written as an entity inside
  // the attribute.
  th += u"><a href=\"%1\">%2</a>"_s.arg(escape(address(next)), escape(QString::fromUtf16(column.label)));
  if (sorted) th += u"<span class=\"arrow\">%1</span>"_s.arg(current.descending ? u"▼"_s : u"▲"_s);
  return th + u"</th>"_s;
}

QString ofTotal(std::int64_t n, std::int64_t total) { return u"%1 de %2"_s.arg(n).arg(total); }

// `content` goes in as markup, so the caller must have escaped it; the label is escaped here. The
// label is repeated on the cell as data-label, where a style sheet can read it.
QString cell(const Column& column, const QString& content) {
  return u"<td class=\"%1\" data-label=\"%2\">%3</td>"_s.arg(QString::fromUtf16(column.cell),
                                                                escape(QString::fromUtf16(column.label)), content);
}

// Returns markup, ready to insert; escaping it again would show entities to the reader.
QString studentName(const StudentRow& r) {
  if (!r.fullName.empty()) return escape(r.fullName);
  if (!r.email.empty()) return escape(r.email);
  return shown(r.login);
}

QString row(const StudentRow& r, const QTimeZone& zone) {
  // Without a progress id the student has uploaded nothing: there is no page to link to, and the
  // figures show a dash instead of a zero. The opposite case, an upload without an account, has
  // accountId 0 and shows "sem cadastro".
  const bool started = r.progressId.has_value();
  QString name = studentName(r);
  // The number is filled in first and the name last, so a "%1" or "%2" within a name is not taken
  // for a placeholder.
  if (started) name = u"<a href=\"/relatorio/aluno/%1\">%2</a>"_s.arg(*r.progressId).arg(name);
  if (r.accountId != 0) name += u"<span class=\"login\">%1</span>"_s.arg(escape(r.login));
  // Markup, in the order of kColumns. Too many entries would not compile, but a missing or swapped
  // one would.
  const std::array<QString, kColumns.size()> cells = {
      name,
      r.accountId != 0 ? shown(r.courseName) : u"<span class=\"muted\">sem cadastro</span>"_s,
      shown(r.branch),
      shown(r.matricula),
      started ? uploadTime(r.uploadedAt, zone) : u"<span class=\"badge\">Ainda não começou</span>"_s,
      started ? ofTotal(r.figures.stamps, kLessonParts) : u"—"_s,
      started ? ofTotal(r.figures.cards, kCards) : u"—"_s,
      started ? ofTotal(r.figures.screens, kArScreens) : u"—"_s,
      started ? minutesText(r.figures.thisWeekSeconds) : u"—"_s,
      started ? minutesText(r.figures.lastWeekSeconds) : u"—"_s,
  };
  QString tr = u"<tr class=\"%1\" data-id=\"%2\">"_s.arg(started ? u"started"_s : u"not-started"_s,
                                                         started ? QString::number(*r.progressId) : QString());
  for (std::size_t i = 0; i < kColumns.size(); ++i) tr += cell(kColumns[i], cells[i]);
  return tr + u"</tr>"_s;
}

// The class's totals under the table.
QString totalsRow(const StudentTotals& t) {
  // The totals count students who have not started as well: 20 students with 4 parts each give a
  // total of 80, whoever has uploaded. These cells are plain text, unlike those of row().
  const std::array<QString, kColumns.size()> cells = {
      u"Total da turma: %1 alunos"_s.arg(t.students),
      QString(),
      QString(),
      QString(),
      u"%1 começaram · %2 não começaram"_s.arg(t.started).arg(t.students - t.started),
      ofTotal(t.stamps, t.students * kLessonParts),
      ofTotal(t.cards, t.students * kCards),
      ofTotal(t.screens, t.students * kArScreens),
      minutesText(t.thisWeekSeconds),
      minutesText(t.lastWeekSeconds),
  };
  QString tr = u"<tr class=\"totals\">"_s;
  // The place where the totals' text is escaped, because cell() does not do it.
  for (std::size_t i = 0; i < kColumns.size(); ++i) tr += cell(kColumns[i], escape(cells[i]));
  return tr + u"</tr>"_s;
}

// Takes raw text and escapes both value and label, so callers must not do so beforehand.
QString option(const QString& value, const QString& label, bool selected) {
  return u"<option value=\"%1\"%2>%3</option>"_s.arg(escape(value), selected ? u" selected"_s : QString(),
                                                     escape(label));
}

QString filters(const ListView& view) {
  const ListParams& p = view.params;
  // Sets, because a branch comes up once for each of its classes and a course name may recur in
  // several branches; they also put the choices in order.
  std::set<std::string> branches, courses;
  for (const TeacherScope& c : view.classes) {
    branches.insert(c.branch);
    // With a branch chosen only its classes are offered; without one, those of every branch the
    // reader has.
    if (p.branch.empty() || c.branch == p.branch) courses.insert(c.courseName);
  }
  QString branch = option({}, u"Todas"_s, p.branch.empty());
  for (const std::string& b : branches)
    if (!b.empty()) branch += option(q(b), q(b), b == p.branch);
  QString course = option({}, u"Todas"_s, p.courseName.empty());
  for (const std::string& c : courses)
    if (!c.empty()) course += option(q(c), q(c), c == p.courseName);
  QString situation;
  for (const Situation& s : kSituations) {
    // listParams() ignores this choice for teachers, so offering it would show them an unfiltered
    // list under that name.
    if (!view.admin && QStringView(s.key) == u"sem-cadastro") continue;
    situation += option(QString::fromUtf16(s.key), QString::fromUtf16(s.label), situationKey(p) == QStringView(s.key));
  }
  QString form =
      u"<form class=\"filters\" method=\"get\" action=\"/relatorio\">"
      "<label>Unidade<select name=\"filial\">%1</select></label>"
      "<label>Turma<select name=\"turma\">%2</select></label>"
      "<label>Nome<input name=\"nome\" type=\"search\" value=\"%3\" placeholder=\"Nome ou login\"></label>"
      "<label>Situação<select name=\"situacao\">%4</select></label>"_s
          .arg(branch, course, escape(q(p.name)), situation);
  // Submitting a GET form replaces the whole query, so the order has to travel in hidden fields.
  // The page is not carried along, and new filters start at page 1.
  if (p.order != StudentOrder::Name)
    form += u"<input type=\"hidden\" name=\"sort\" value=\"%1\">"_s.arg(escape(sortKey(p.order)));
  if (p.descending) form += u"<input type=\"hidden\" name=\"dir\" value=\"desc\">"_s;
  return form + u"<button type=\"submit\">Filtrar</button></form>"_s;
}

QString pager(const ListView& view) {
  // Rounds up: if a page held 50, 101 students would give (101 + 49) / 50 = 3 pages. No students
  // still count as one page.
  const std::int64_t pages = std::max<std::int64_t>(1, (view.totals.students + kPageSize - 1) / kPageSize);
  const int page = view.params.page;
  QString nav = u"<nav class=\"pager\" aria-label=\"Páginas\">"_s;
  ListParams other = view.params;
  // A page beyond the last, typed into the address, still gets the link back but none forward.
  if (page > 1) {
    // `other` is a copy of the current params, so only the page differs in the links.
    other.page = page - 1;
    nav += u"<a rel=\"prev\" href=\"%1\">← Anterior</a>"_s.arg(escape(address(other)));
  }
  nav += u"<span>Página %1 de %2</span>"_s.arg(page).arg(pages);
  if (page < pages) {
    other.page = page + 1;
    nav += u"<a rel=\"next\" href=\"%1\">Próxima →</a>"_s.arg(escape(address(other)));
  }
  return nav + u"</nav>"_s;
}

QString legend(const ListView& view) {
  // The ISO date is shown as day and month; a text that is no date would give an empty string.
  const QString week = QDate::fromString(view.thisWeek, Qt::ISODate).toString(u"dd/MM"_s);
  // The maximums 4, 28 and 2 are written out here and in classCsv's header, while the cells use
  // kLessonParts, kCards and kArScreens. A change of those constants needs these texts changed as
  // well.
  return u"<details class=\"legend\"><summary>O que cada número quer dizer</summary><ul>"
         "<li><b>Selos da lição</b>: partes da lição Window to the World vencidas, de 4.</li>"
         "<li><b>Cartões abertos</b>: cartões de vocabulário com tempo registrado, de 28.</li>"
         "<li><b>Telas 3D visitadas</b>: telas de realidade aumentada com tempo registrado, de 2.</li>"
         "<li><b>Tempo nesta semana</b> (desde segunda, %1) e <b>na semana passada</b>: o tempo que o "
         "aplicativo registrou nos envios da semana: visitas às telas 3D e aos cartões, e a tentativa "
         "vencedora de cada parte da lição. Tentativas não vencidas não são registradas pelo aplicativo.</li>"
         "<li>Horários no fuso %2.</li></ul></details>"_s
      .arg(week, escape(QString::fromUtf8(view.zone.id())));
}

}  // namespace

ListParams listParams(const QUrlQuery& query, bool admin) {
  const auto value = [&](const char16_t* key) {
    // The filters' form sends its spaces as '+' (a '+' itself as %2B).
    QString raw = query.queryItemValue(QString::fromUtf16(key), QUrl::FullyEncoded);
    return QUrl::fromPercentEncoding(raw.replace(u'+', u' ').toUtf8());
  };
  ListParams p;
  p.branch = value(u"filial").toStdString();
  p.courseName = value(u"turma").toStdString();
  // Cut to 100 UTF-16 units, which bounds the text searched for and repeated in the page's links.
  p.name = value(u"nome").trimmed().left(100).toStdString();
  const QString situation = value(u"situacao");
  // An unknown "situacao" matches none of these and leaves the list unfiltered.
  if (situation == u"comecou") p.started = StartedFilter::Started;
  if (situation == u"nao-comecou") p.started = StartedFilter::NotStarted;
  // For a teacher the value is dropped without an error.
  p.unenrolled = admin && situation == u"sem-cadastro";
  const QString sort = value(u"sort");
  // An unknown key leaves the order that ListParams starts with.
  for (const Column& c : kColumns)
    if (sort == QStringView(c.key)) p.order = c.order;
  p.descending = value(u"dir") == u"desc";
  bool ok = false;
  const int page = value(u"pagina").toInt(&ok);
  // Missing, non-numeric, zero and negative pages become 1. The upper bound keeps the pager's page
  // + 1 and the query's offset far from overflow.
  p.page = ok && page > 0 ? std::min(page, 1000000) : 1;
  return p;
}

QByteArray listPage(const ListView& view) {
  const ListParams& p = view.params;
  QString head = u"<tr>"_s;
  for (const Column& c : kColumns) head += sortHeader(c, p);
  head += u"</tr>"_s;
  QString body;
  for (const StudentRow& r : view.rows) body += row(r, view.zone);
  // The three parts are filled in by one arg() call, so a "%3" within a student's text stays as it
  // is. The footer appears for a class only, because Report::list asks for the figures' sums in
  // that case alone.
  const QString table =
      view.rows.empty()
          ? u"<p class=\"empty\">Nenhum aluno com estes filtros.</p>"_s
          : u"<table class=\"students\"><thead>%1</thead><tbody>%2</tbody>%3</table>"_s.arg(
                head, body, p.isClass() ? u"<tfoot>"_s + totalsRow(view.totals) + u"</tfoot>"_s : QString());
  // Counts the students of all pages, not just the rows shown.
  const QString count = view.totals.students == 1 ? u"1 aluno"_s : u"%1 alunos"_s.arg(view.totals.students);
  QString subtitle = p.isClass() ? u"Turma %1 · %2 · %3"_s.arg(escape(q(p.courseName)), escape(q(p.branch)), count)
                                 : count;
  QString actions;
  if (p.isClass()) {
    // The name and situation filters stay in the link, so the file holds the students that the
    // filtered list shows, across its pages.
    ListParams csv = p;
    csv.page = 1;
    actions = u"<a class=\"export\" href=\"%1\">Exportar CSV da turma</a>"_s.arg(
        escape(address(csv).replace(0, 10, u"/relatorio/exportar.csv"_s)));
  }
  return page(u"Relatório de progresso"_s,
              header(u"Relatório de progresso"_s, subtitle, view.reader, {}) + u"<main>"_s + filters(view) +
                  legend(view) + u"<div class=\"bar\">%1%2</div>"_s.arg(pager(view), actions) +
                  u"<div class=\"panel\">"_s + table + u"</div>"_s + pager(view) + u"</main>"_s);
}

namespace {

// Makes one field of a semicolon-separated line. For example, =1+1 becomes '=1+1, and a;"b"
// becomes "a;""b""".
QString csvField(QString text) {
  // A text a spreadsheet would take for a formula is kept as text.
  if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front())) text.prepend(u'\'');
  if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
    return u'"' + text.replace(u"\""_s, u"\"\""_s) + u'"';
  return text;
}

// A matrícula stored as the word "NULL" is exported as an empty field.
QString plain(const std::string& text) { return text == "NULL" ? QString() : q(text); }

}  // namespace

QByteArray classCsv(const std::vector<StudentRow>& rows, const QTimeZone& zone) {
  const QStringList header = {u"Nome"_s, u"Login"_s, u"Turma"_s, u"Unidade"_s, u"Matrícula"_s,
                              u"Último envio"_s, u"Selos da lição (de 4)"_s, u"Cartões abertos (de 28)"_s,
                              u"Telas 3D visitadas (de 2)"_s, u"Minutos nesta semana"_s,
                              u"Minutos na semana passada"_s};
  // The byte order mark lets spreadsheet programs recognise UTF-8, without which accents may come
  // out garbled.
  QString out = u"\uFEFF"_s;
  const auto line = [&](const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields) quoted << csvField(f);
    // The separator is a semicolon because the comma serves as the decimal mark in the minutes.
    out += quoted.join(u';') + u"\r\n"_s;
  };
  line(header);
  for (const StudentRow& r : rows) {
    const bool started = r.progressId.has_value();
    // Empty rather than 0 for a student who has not started, so a spreadsheet's average leaves the
    // cell out.
    const auto number = [&](std::int64_t n) { return started ? QString::number(n) : QString(); };
    // Minutes with one decimal, the decimal comma of Portuguese spreadsheets.
    const auto minutes = [&](std::int64_t seconds) {
      // 90 seconds become "1,5". QString::number writes a point whatever the locale, hence the
      // replacement.
      return started ? QString::number(static_cast<double>(seconds) / 60.0, 'f', 1).replace(u'.', u',') : QString();
    };
    // The fields follow the header's order, and nothing checks this, so a new column must go into
    // both lists at the same place.
    line({q(r.fullName), q(r.login), q(r.courseName), q(r.branch), plain(r.matricula),
          started ? uploadTimeText(r.uploadedAt, zone) : u"ainda não começou"_s, number(r.figures.stamps),
          number(r.figures.cards), number(r.figures.screens), minutes(r.figures.thisWeekSeconds),
          minutes(r.figures.lastWeekSeconds)});
  }
  return out.toUtf8();
}

}  // namespace facets::service::html
