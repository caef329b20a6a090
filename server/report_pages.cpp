/*
 * Builds the report's login, student and not-found pages as HTML from data the caller has already
 * loaded. For a student, studentPage puts the header and summary cards first, then the weekly
 * chart, the table of days and one chart per entry of kAreas, and hands the result to page.
 * Counter values are matched to their columns by position, so a row's values must keep the order
 * of counters(). The weekly figures compare days as ISO text, so the view must supply its weeks as
 * Mondays in that form. Nothing is kept between calls.
 */
#include "report_pages.h"

#include <QDate>
#include <array>
#include <cstdint>
#include <map>

#include "history.h"
#include "progress_fields.h"
#include "report_chart.h"
#include "report_html.h"

namespace facets::service::html {
namespace {

using namespace Qt::StringLiterals;

// Plain text, to be escaped where it enters a body; page escapes its title argument itself.
constexpr QStringView kTitle = u"Relatório de progresso";
constexpr QStringView kListPath = u"/relatorio";

using Titles = std::vector<std::string>;

// The label of an area's `index`-th time counter.
QString partLabel(std::size_t index, const Titles&) {
  // Index 0 gives "Parte A" and 3 gives "Parte D"; past 25 the result would no longer be a letter.
  // The unused titles parameter keeps the signature that Area::label requires.
  return u"Parte %1"_s.arg(QChar(static_cast<char16_t>(u'A' + index)));
}
// The screens "AR" and "AR2".
QString screenLabel(std::size_t index, const Titles&) {
  // The first screen has no number and the second is 2, hence index + 1: index 1 gives "Tela AR2".
  return index == 0 ? u"Tela AR"_s : u"Tela AR%1"_s.arg(index + 1);
}
// The size check must come before the lookup, as the list of titles may be shorter than the number
// of cards. Index 2 without a title gives "Cartão 3". The title is returned as plain text, not
// markup.
QString cardLabel(std::size_t index, const Titles& titles) {
  return index < titles.size() && !titles[index].empty() ? QString::fromStdString(titles[index])
                                                         : u"Cartão %1"_s.arg(index + 1);
}

// Describes one chart, so that bars and chartSection need no case for each area. The key also
// serves as the section's id, and label receives the position among the area's own time counters,
// not the position in the row.
struct Area {
  const char* key;  // column prefix and CSS class
  const char16_t* name;
  const char16_t* chartTitle;
  const char16_t* explanation;
  QString (*label)(std::size_t index, const Titles& cardTitles);
  bool onlyWithTime;  // the chart leaves out the counters at zero
};

// The order here is the order of the charts on the page.
const std::array kAreas = {
    Area{"ww", u"Window to the World", u"Tempo da última tentativa vencedora, por parte",
         u"Cada parte guarda só o tempo da última vez que foi vencida; não é o tempo total gasto na lição.",
         partLabel, false},
    Area{"ar", u"Realidade aumentada", u"Tempo registrado por tela 3D",
         u"Soma das visitas a cada tela.", screenLabel, false},
    Area{"mv", u"My Vocabulary", u"Tempo registrado por cartão de vocabulário",
         u"Soma das visitas a cada cartão; só os cartões abertos aparecem.", cardLabel, true},
};

// Picks the area's counters by column prefix, such as "ww_tempo_", and keeps their order in the
// row.
std::vector<Bar> bars(const Progress& row, const Area& area, const Titles& cardTitles) {
  const std::string prefix = std::string(area.key) + "_tempo_";
  std::vector<Bar> out;
  std::size_t index = 0;  // among this area's time counters
  // Both bounds are checked, so a row with fewer values than there are columns ends the loop early
  // instead of being read past its end.
  for (std::size_t i = 0; i < counters().size() && i < row.values.size(); ++i) {
    if (!counters()[i].column.starts_with(prefix)) continue;
    const std::int64_t seconds = row.values[i];
    if (seconds > 0 || !area.onlyWithTime) out.push_back({area.label(index, cardTitles), seconds});
    // Counts skipped counters too, so that labels stay tied to their card: for mv times 0, 40, 0
    // the single bar is built with index 1 and gets the second card's title.
    ++index;
  }
  return out;
}

QString chartSection(const Progress& row, const Area& area, const Titles& cardTitles) {
  const std::vector<Bar> list = bars(row, area, cardTitles);
  const QString title = u"%1: %2"_s.arg(QStringView(area.name), QStringView(area.chartTitle));
  // All arguments are filled in at once, so a "%1" inside a card title within the chart's markup
  // is left alone. The empty notice appears when bars returns nothing, as when no vocabulary card
  // has time.
  return u"<section class=\"chart\" id=\"%1\"><h2>%2</h2><p>%3</p>%4</section>"_s.arg(
      QLatin1String(area.key), escape(title), escape(QString::fromUtf16(area.explanation)),
      list.empty() ? u"<p class=\"empty\">Nenhum tempo registrado.</p>"_s
                   : barChart(QLatin1String(area.key), title, list));
}

// Turns "2024-03-05" into "05/03/2024"; a text that is not an ISO date gives an empty string.
QString dayText(const QString& day) { return QDate::fromString(day, Qt::ISODate).toString(u"dd/MM/yyyy"_s); }

// Minutes booked in each week from `firstWeek` to `thisWeek`.
QString weeksSection(const StudentView& view) {
  std::map<QString, std::int64_t> byWeek;
  // Each week starts at zero so that weeks without uploads still get a bar. ISO dates sort as text
  // in date order, which both this comparison and the map rely on: 2024-03-04 to 2024-03-18 gives
  // three weeks. firstWeek must be a Monday, or the keys would not match those from mondayOf.
  for (QString w = view.firstWeek; w <= view.thisWeek; w = addDays(w, 7)) byWeek[w] = 0;
  for (const HistoryDay& d : view.history) {
    const QString week = mondayOf(QString::fromStdString(d.day));
    // Without the contains check, operator[] would add a bar for a day outside the chosen weeks.
    if (byWeek.contains(week)) byWeek[week] += d.seconds;
  }
  std::vector<Bar> list;
  for (const auto& [week, seconds] : byWeek)
    list.push_back({u"Semana de %1"_s.arg(QDate::fromString(week, Qt::ISODate).toString(u"dd/MM"_s)), seconds});
  const QString title = u"Tempo registrado por semana"_s;
  return u"<section class=\"chart\" id=\"semanas\"><h2>%1</h2><p>Minutos que os envios de cada semana "
         "registraram (semanas de segunda a domingo).</p>%2</section>"_s
      .arg(title, barChart(u"weeks"_s, title, list, &minutesText));
}

// Walks the history backwards, since it arrives oldest first and the table shows the newest day on
// top. The data-label texts repeat the column headings for narrow screens, where the style sheet
// hides the table's head.
QString historySection(const StudentView& view) {
  if (view.history.empty())
    return u"<section class=\"chart\" id=\"dias\"><h2>Envios por dia</h2><p class=\"empty\">Nenhum envio "
           "registrado no período.</p></section>"_s;
  QString rows;
  // The first arg call fills %1 to %3 together; each later call fills the lowest placeholder left,
  // so the calls must stay in the order of the numbers.
  for (auto it = view.history.rbegin(); it != view.history.rend(); ++it)
    rows += u"<tr data-day=\"%1\"><td data-label=\"Dia\">%2</td><td class=\"num\" data-label=\"Tempo registrado\">%3</td>"
            "<td class=\"num\" data-label=\"Selos da lição\">%4 de %5</td><td class=\"num\" data-label=\"Cartões abertos\">%6 de %7</td>"
            "<td class=\"num\" data-label=\"Telas 3D visitadas\">%8 de %9</td></tr>"_s
                .arg(escape(it->day), dayText(QString::fromStdString(it->day)), minutesText(it->seconds))
                .arg(it->stamps)
                .arg(kLessonParts)
                .arg(it->cards)
                .arg(kCards)
                .arg(it->screens)
                .arg(kArScreens);
  return u"<section class=\"chart\" id=\"dias\"><h2>Envios por dia</h2><p>O tempo que os envios do dia "
         "registraram e as contagens depois do último envio do dia.</p><table class=\"days\"><thead><tr>"
         "<th>Dia</th><th class=\"num\">Tempo registrado</th><th class=\"num\">Selos da lição</th>"
         "<th class=\"num\">Cartões abertos</th><th class=\"num\">Telas 3D visitadas</th></tr></thead>"
         "<tbody>%1</tbody></table></section>"_s
      .arg(rows);
}

// Returns zero when no day falls in that week. The history must reach back to the Monday asked
// for, or the sum is too small.
std::int64_t weekSeconds(const StudentView& view, const QString& monday) {
  std::int64_t sum = 0;
  for (const HistoryDay& d : view.history)
    if (mondayOf(QString::fromStdString(d.day)) == monday) sum += d.seconds;
  return sum;
}

// The three counts come from the upload's own values, while the weekly times are summed from the
// history. Last week is the Monday seven days before thisWeek.
QString summary(const StudentView& view) {
  const std::vector<std::int32_t>& v = view.row.values;
  // Inserts its texts without escaping, so a stored value would have to be escaped before being
  // passed in.
  const auto card = [](const char* area, const QString& heading, const QString& big, const QString& small) {
    return u"<div class=\"card %1\"><h2>%2</h2><div class=\"big\">%3</div><div class=\"small\">%4</div></div>"_s
        .arg(QLatin1String(area), heading, big, small);
  };
  return u"<div class=\"cards\">"_s +
         card("ww", u"Selos da lição"_s, u"%1 de %2"_s.arg(stampsOf(v)).arg(kLessonParts),
              u"partes de Window to the World vencidas"_s) +
         card("mv", u"Cartões abertos"_s, u"%1 de %2"_s.arg(cardsOf(v)).arg(kCards),
              u"cartões de vocabulário com tempo registrado"_s) +
         card("ar", u"Telas 3D visitadas"_s, u"%1 de %2"_s.arg(screensOf(v)).arg(kArScreens),
              u"telas de realidade aumentada com tempo registrado"_s) +
         card("weeks", u"Tempo nesta semana"_s, minutesText(weekSeconds(view, view.thisWeek)),
              u"na semana passada: %1"_s.arg(minutesText(weekSeconds(view, addDays(view.thisWeek, -7))))) +
         u"</div>"_s;
}

}  // namespace

// The four texts go in with a single arg call, so a name containing "%4" is not replaced by the
// reader. An empty reader leaves the name blank but keeps the sign-out button.
QString header(const QString& heading, const QString& subtitle, const QString& reader, const QString& back) {
  return u"<header class=\"top\"><div class=\"inner\"><div>%1<h1>%2</h1><p>%3</p></div>"
         "<form method=\"post\" action=\"/relatorio/sair\"><span class=\"who\">%4</span>"
         "<button type=\"submit\">Sair</button></form></div></header>"_s
      .arg(back, heading, subtitle, escape(reader));
}

// Both forms post to the same address and differ by their fields: one sends usuario and senha, the
// other token. Because they are separate forms, a submission never carries both sets. An empty
// message leaves out the error paragraph altogether.
QByteArray loginPage(const QString& message) {
  const QString error =
      message.isEmpty() ? QString() : u"<p class=\"error\" role=\"alert\">%1</p>"_s.arg(escape(message));
  return page(kTitle.toString(),
              u"<main class=\"login\"><div class=\"box\"><h1>%1</h1>"
              "<p>Entre com o seu login de professor.</p>%2"
              "<form method=\"post\" action=\"/relatorio/login\">"
              "<label for=\"usuario\">Login</label>"
              "<input id=\"usuario\" name=\"usuario\" autocomplete=\"username\" required autofocus>"
              "<label for=\"senha\">Senha</label>"
              "<input id=\"senha\" name=\"senha\" type=\"password\" autocomplete=\"current-password\" required>"
              "<button type=\"submit\">Entrar</button></form>"
              "<details class=\"admin\"><summary>Administrador da escola</summary>"
              "<form method=\"post\" action=\"/relatorio/login\">"
              "<label for=\"token\">Token de administrador</label>"
              "<input id=\"token\" name=\"token\" type=\"password\" autocomplete=\"off\" required>"
              "<button type=\"submit\">Entrar como administrador</button></form></details>"
              "</div></main>"_s.arg(escape(kTitle.toString()), error));
}

QByteArray studentPage(const StudentView& view, const std::vector<std::string>& cardTitles) {
  const Progress& row = view.row;
  const std::optional<Enrolment>& e = view.enrolment;
  // Already escaped, for use as the heading's markup. An upload without an enrolment, or with an
  // empty full name, goes by its e-mail.
  const QString name = e && !e->fullName.empty() ? escape(e->fullName) : escape(row.email);
  QStringList facts;
  if (e) {
    facts << u"Turma %1"_s.arg(shown(e->courseName)) << u"Unidade %1"_s.arg(shown(e->branch));
  } else {
    facts << u"Sem cadastro na escola"_s;
  }
  // The enrolment's matrícula takes precedence over the one sent with the upload, which is used
  // when there is no enrolment or its field is empty.
  facts << u"Matrícula %1"_s.arg(shown(e && !e->matricula.empty() ? e->matricula : row.matricula))
        << escape(row.email) << u"último envio %1"_s.arg(uploadTime(row.uploadedAt, view.zone));
  QString charts = weeksSection(view) + historySection(view);
  for (const Area& area : kAreas) charts += chartSection(row, area, cardTitles);
  const QString back = u"<a href=\"%1\">← Todos os alunos</a>"_s.arg(kListPath);
  // The title is built from the raw name rather than from the escaped one above, because page
  // escapes it; otherwise an "&" in a name would show as an entity.
  return page(u"%1: %2"_s.arg(kTitle, e && !e->fullName.empty() ? QString::fromStdString(e->fullName)
                                                                 : QString::fromStdString(row.email)),
              header(name, facts.join(u" · "_s), view.reader, back) + u"<main>"_s + summary(view) + charts +
                  u"<p class=\"hint\">Horários no fuso %1.</p></main>"_s.arg(escape(QString::fromUtf8(view.zone.id()))));
}

// Takes no arguments, so the page cannot say whether the number is unknown or belongs to a student
// the reader may not see.
QByteArray notFoundPage() {
  return page(kTitle.toString(), header(u"Aluno não encontrado"_s, u"Nenhum aluno seu com este número."_s, {},
                                        u"<a href=\"%1\">← Todos os alunos</a>"_s.arg(kListPath)) +
                                     u"<main></main>"_s);
}

}  // namespace facets::service::html
