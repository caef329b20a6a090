#include "report_pages.h"

#include <array>
#include <cstdint>

#include "progress_fields.h"
#include "report_chart.h"
#include "report_html.h"

namespace facets::service::html {
namespace {

using namespace Qt::StringLiterals;

constexpr QStringView kTitle = u"Relatório de progresso";
constexpr QStringView kListPath = u"/relatorio";
constexpr QStringView kStudentPath = u"/relatorio/aluno/";

struct Column {
  const char16_t* key;  // the "sort" parameter
  ProgressOrder order;
  const char16_t* label;
  bool numeric;
};

// The list's columns, left to right.
constexpr std::array kColumns = {
    Column{u"matricula", ProgressOrder::Matricula, u"Matrícula", false},
    Column{u"email", ProgressOrder::Email, u"E-mail", false},
    Column{u"envio", ProgressOrder::UploadedAt, u"Último envio", false},
    Column{u"ww", ProgressOrder::WwDone, u"Feitas", true},
    Column{u"ww_tempo", ProgressOrder::WwTime, u"Tempo", true},
    Column{u"ar", ProgressOrder::ArDone, u"Feitas", true},
    Column{u"ar_tempo", ProgressOrder::ArTime, u"Tempo", true},
    Column{u"mv", ProgressOrder::MvDone, u"Feitas", true},
    Column{u"mv_tempo", ProgressOrder::MvTime, u"Tempo", true},
};

using Titles = std::vector<std::string>;

// The label of an area's `index`-th time counter.
QString partLabel(std::size_t index, const Titles&) {
  return u"Parte %1"_s.arg(QChar(static_cast<char16_t>(u'A' + index)));
}
// The screens "AR" and "AR2".
QString screenLabel(std::size_t index, const Titles&) {
  return index == 0 ? u"Tela AR"_s : u"Tela AR%1"_s.arg(index + 1);
}
QString cardLabel(std::size_t index, const Titles& titles) {
  return index < titles.size() && !titles[index].empty() ? QString::fromStdString(titles[index])
                                                         : u"Cartão %1"_s.arg(index + 1);
}

struct Area {
  const char* key;  // column prefix and CSS class
  const char16_t* name;
  const char16_t* chartTitle;
  QString (*label)(std::size_t index, const Titles& cardTitles);
  bool onlyWithTime;  // the chart leaves out the counters at zero
};

const std::array kAreas = {
    Area{"ww", u"Window to the World", u"Tempo por parte da lição", partLabel, false},
    Area{"ar", u"Realidade aumentada", u"Tempo por tela AR", screenLabel, false},
    Area{"mv", u"My Vocabulary", u"Tempo por cartão de vocabulário", cardLabel, true},
};

struct Figures {
  std::int64_t done = 0;
  std::int64_t total = 0;
  std::int64_t seconds = 0;
};

std::string timePrefix(const Area& area) { return std::string(area.key) + "_tempo_"; }

std::size_t timeCounters(const Area& area) {
  std::size_t n = 0;
  for (const Counter& c : counters()) n += c.column.starts_with(timePrefix(area)) ? 1 : 0;
  return n;
}

Figures figures(const Progress& row, const Area& area) {
  const std::string key = area.key;
  Figures f;
  for (std::size_t i = 0; i < counters().size() && i < row.values.size(); ++i) {
    const std::string& column = counters()[i].column;
    if (column == key + "_feitas") f.done = row.values[i];
    if (column == key + "_total") f.total = row.values[i];
    if (column.starts_with(timePrefix(area))) f.seconds += row.values[i];
  }
  return f;
}

QString sortLink(const Column& column, const ListSort& current) {
  const bool sorted = column.order == current.order;
  const bool nextDescending = sorted && !current.descending;
  const QString href =
      u"%1?sort=%2&dir=%3"_s.arg(kListPath, QStringView(column.key), nextDescending ? u"desc"_s : u"asc"_s);
  QString th = u"<th%1%2"_s.arg(column.numeric ? u" class=\"num"_s : u" class=\""_s,
                                    sorted ? u" sorted\""_s : u"\""_s);
  if (sorted)
    th += u" aria-sort=\"%1\""_s.arg(current.descending ? u"descending"_s : u"ascending"_s);
  th += u"><a href=\"%1\">%2</a>"_s.arg(escape(href), escape(QString::fromUtf16(column.label)));
  if (sorted) th += u"<span class=\"arrow\">%1</span>"_s.arg(current.descending ? u"▼"_s : u"▲"_s);
  return th + u"</th>"_s;
}

QString header(const QString& heading, const QString& subtitle, const QString& back) {
  return 
             u"<header class=\"top\"><div class=\"inner\"><div>%1<h1>%2</h1><p>%3</p></div>"
             "<form method=\"post\" action=\"/relatorio/sair\"><button type=\"submit\">Sair"
             "</button></form></div></header>"_s
      .arg(back, heading, subtitle);
}

QString listRow(const Progress& row) {
  const QString link = u"%1%2"_s.arg(kStudentPath).arg(row.id);
  QString tr = 
                   u"<tr data-id=\"%1\"><td class=\"matricula\">%2</td><td class=\"email\">"
                   "<a href=\"%3\">%4</a></td><td class=\"uploaded\">%5</td>"_s
                   .arg(QString::number(row.id), escape(row.matricula), escape(link),
                        escape(row.email), uploadTime(row.uploadedAt));
  for (const Area& area : kAreas) {
    const Figures f = figures(row, area);
    tr += 
              u"<td class=\"num %1-done\">%2/%3</td><td class=\"num %1-time\" title=\"%4\">%5</td>"_s
              .arg(QLatin1String(area.key), QString::number(f.done), QString::number(f.total),
                   u"%1 segundos"_s.arg(f.seconds), minutesSeconds(f.seconds));
  }
  return tr + u"</tr>"_s;
}

std::vector<Bar> bars(const Progress& row, const Area& area, const Titles& cardTitles) {
  const std::string prefix = timePrefix(area);
  std::vector<Bar> out;
  std::size_t index = 0;  // among this area's time counters
  for (std::size_t i = 0; i < counters().size() && i < row.values.size(); ++i) {
    if (!counters()[i].column.starts_with(prefix)) continue;
    const std::int64_t seconds = row.values[i];
    if (seconds != 0 || !area.onlyWithTime) out.push_back({area.label(index, cardTitles), seconds});
    ++index;
  }
  return out;
}

QString chartSection(const Progress& row, const Area& area, const Titles& cardTitles) {
  const std::vector<Bar> list = bars(row, area, cardTitles);
  const Figures f = figures(row, area);
  QString note = u"Total: %1"_s.arg(minutesAndSeconds(f.seconds));
  if (area.onlyWithTime)
    note += u" · %1 de %2 cartões com tempo registrado"_s
                .arg(list.size())
                .arg(timeCounters(area));
  const QString title = u"%1: %2"_s.arg(QStringView(area.name), QStringView(area.chartTitle));
  return u"<section class=\"chart\" id=\"%1\"><h2>%2</h2><p>%3</p>%4</section>"_s
      .arg(QLatin1String(area.key), escape(title), note,
           list.empty() ? u"<p class=\"empty\">Nenhum tempo registrado.</p>"_s
                        : barChart(QLatin1String(area.key), title, list));
}

}  // namespace

ListSort listSort(const QString& column, const QString& direction) {
  for (const Column& c : kColumns) {
    if (column == QStringView(c.key)) return {c.order, direction == u"desc"};
  }
  return {};
}

QByteArray loginPage(const QString& message) {
  const QString error =
      message.isEmpty() ? QString()
                        : u"<p class=\"error\" role=\"alert\">%1</p>"_s.arg(escape(message));
  return page(kTitle.toString(), u"<main class=\"login\"><div class=\"box\"><h1>%1</h1>"
                              "<p>Entre com o token de administrador da escola.</p>%2"
                              "<form method=\"post\" action=\"/relatorio/login\">"
                              "<label for=\"token\">Token de administrador</label>"
                              "<input id=\"token\" name=\"token\" type=\"password\" "
                              "autocomplete=\"current-password\" required autofocus>"
                              "<button type=\"submit\">Entrar</button></form></div></main>"_s
                          .arg(escape(kTitle.toString()), error));
}

QByteArray listPage(const std::vector<Progress>& rows, const ListSort& sort) {
  QString areas;
  for (const Area& area : kAreas)
    areas +=
        u"<th colspan=\"2\" class=\"%1\">%2</th>"_s.arg(QLatin1String(area.key), escape(QString::fromUtf16(area.name)));
  QString top = u"<tr class=\"areas\"><th colspan=\"3\" class=\"blank\"></th>"_s + areas + u"</tr><tr>"_s;
  for (const Column& column : kColumns) top += sortLink(column, sort);
  QString body;
  for (const Progress& row : rows) body += listRow(row);
  const QString table =
      rows.empty() ? u"<p class=\"empty\">Nenhum aluno enviou o progresso ainda.</p>"_s
                   : u"<table class=\"students\"><thead>"_s + top + u"</tr></thead><tbody>"_s + body +
                         u"</tbody></table>"_s;
  const QString subtitle = rows.size() == 1
                               ? u"1 aluno com progresso enviado"_s
                               : u"%1 alunos com progresso enviado"_s.arg(rows.size());
  const QString hint = rows.empty() ? QString()
                                    : 
                                          u"<p class=\"hint\">Clique no título de uma coluna "
                                          "para ordenar e no e-mail para ver os tempos do "
                                          "aluno.</p>"_s;
  return page(kTitle.toString(), header(escape(kTitle.toString()), subtitle, {}) + u"<main>"_s + hint +
                          u"<div class=\"panel\">"_s + table + u"</div></main>"_s);
}

QByteArray studentPage(const Progress& row, const std::vector<std::string>& cardTitles) {
  QString cards = u"<div class=\"cards\">"_s;
  for (const Area& area : kAreas) {
    const Figures f = figures(row, area);
    cards += 
                 u"<div class=\"card %1\"><h2>%2</h2><div class=\"big\">%3/%4</div>"
                 "<div class=\"small\">feitas · tempo total %5</div></div>"_s
                 .arg(QLatin1String(area.key), escape(QString::fromUtf16(area.name)), QString::number(f.done),
                      QString::number(f.total), minutesAndSeconds(f.seconds));
  }
  cards += u"</div>"_s;
  QString charts;
  for (const Area& area : kAreas) charts += chartSection(row, area, cardTitles);
  const QString subtitle = u"Matrícula %1 · último envio %2"_s
                               .arg(escape(row.matricula), uploadTime(row.uploadedAt));
  const QString back = u"<a href=\"%1\">← Todos os alunos</a>"_s.arg(kListPath);
  return page(u"%1: %2"_s.arg(kTitle, QString::fromStdString(row.email)),
              header(escape(row.email), subtitle, back) + u"<main>"_s + cards + charts + u"</main>"_s);
}

QByteArray notFoundPage() {
  return page(kTitle.toString(), header(u"Aluno não encontrado"_s, u"Nenhum progresso com este número."_s,
                             u"<a href=\"%1\">← Todos os alunos</a>"_s.arg(kListPath)) +
                          u"<main></main>"_s);
}

}  // namespace facets::service::html
