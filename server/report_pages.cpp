#include "report_pages.h"

#include <array>
#include <cstdint>

#include "progress_fields.h"
#include "report_chart.h"
#include "report_html.h"

namespace facets::service::html {
namespace {

constexpr char kTitle[] = "Relatório de progresso";
constexpr char kListPath[] = "/relatorio";
constexpr char kStudentPath[] = "/relatorio/aluno/";

struct Column {
  const char* key;  // the "sort" parameter
  ProgressOrder order;
  const char* label;
  bool numeric;
};

// The list's columns, left to right.
constexpr std::array kColumns = {
    Column{"matricula", ProgressOrder::Matricula, "Matrícula", false},
    Column{"email", ProgressOrder::Email, "E-mail", false},
    Column{"envio", ProgressOrder::UploadedAt, "Último envio", false},
    Column{"ww", ProgressOrder::WwDone, "Feitas", true},
    Column{"ww_tempo", ProgressOrder::WwTime, "Tempo", true},
    Column{"ar", ProgressOrder::ArDone, "Feitas", true},
    Column{"ar_tempo", ProgressOrder::ArTime, "Tempo", true},
    Column{"mv", ProgressOrder::MvDone, "Feitas", true},
    Column{"mv_tempo", ProgressOrder::MvTime, "Tempo", true},
};

using Titles = std::vector<std::string>;

// The label of an area's `index`-th time counter.
QString partLabel(std::size_t index, const Titles&) {
  return QString("Parte %1").arg(QChar(static_cast<char16_t>(u'A' + index)));
}
// The screens "AR" and "AR2".
QString screenLabel(std::size_t index, const Titles&) {
  return index == 0 ? QString("Tela AR") : QString("Tela AR%1").arg(index + 1);
}
QString cardLabel(std::size_t index, const Titles& titles) {
  return index < titles.size() && !titles[index].empty() ? QString::fromStdString(titles[index])
                                                         : QString("Cartão %1").arg(index + 1);
}

struct Area {
  const char* key;  // column prefix and CSS class
  const char* name;
  const char* chartTitle;
  QString (*label)(std::size_t index, const Titles& cardTitles);
  bool onlyWithTime;  // the chart leaves out the counters at zero
};

const std::array kAreas = {
    Area{"ww", "Window to the World", "Tempo por parte da lição", partLabel, false},
    Area{"ar", "Realidade aumentada", "Tempo por tela AR", screenLabel, false},
    Area{"mv", "My Vocabulary", "Tempo por cartão de vocabulário", cardLabel, true},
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
      QString("%1?sort=%2&dir=%3").arg(kListPath, column.key, nextDescending ? "desc" : "asc");
  QString th = QString("<th%1%2").arg(column.numeric ? " class=\"num" : " class=\"",
                                      sorted ? " sorted\"" : "\"");
  if (sorted)
    th += QString(" aria-sort=\"%1\"").arg(current.descending ? "descending" : "ascending");
  th += QString("><a href=\"%1\">%2</a>").arg(escape(href), escape(QString(column.label)));
  if (sorted) th += QString("<span class=\"arrow\">%1</span>").arg(current.descending ? "▼" : "▲");
  return th + "</th>";
}

QString header(const QString& heading, const QString& subtitle, const QString& back) {
  return QString(
             "<header class=\"top\"><div class=\"inner\"><div>%1<h1>%2</h1><p>%3</p></div>"
             "<form method=\"post\" action=\"/relatorio/sair\"><button type=\"submit\">Sair"
             "</button></form></div></header>")
      .arg(back, heading, subtitle);
}

QString listRow(const Progress& row) {
  const QString link = QString("%1%2").arg(kStudentPath).arg(row.id);
  QString tr = QString(
                   "<tr data-id=\"%1\"><td class=\"matricula\">%2</td><td class=\"email\">"
                   "<a href=\"%3\">%4</a></td><td class=\"uploaded\">%5</td>")
                   .arg(QString::number(row.id), escape(row.matricula), escape(link),
                        escape(row.email), uploadTime(row.uploadedAt));
  for (const Area& area : kAreas) {
    const Figures f = figures(row, area);
    tr += QString(
              "<td class=\"num %1-done\">%2/%3</td><td class=\"num %1-time\" title=\"%4\">%5</td>")
              .arg(area.key, QString::number(f.done), QString::number(f.total),
                   QString("%1 segundos").arg(f.seconds), minutesSeconds(f.seconds));
  }
  return tr + "</tr>";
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
  QString note = QString("Total: %1").arg(minutesAndSeconds(f.seconds));
  if (area.onlyWithTime)
    note += QString(" · %1 de %2 cartões com tempo registrado")
                .arg(list.size())
                .arg(timeCounters(area));
  const QString title = QString("%1: %2").arg(area.name, area.chartTitle);
  return QString("<section class=\"chart\" id=\"%1\"><h2>%2</h2><p>%3</p>%4</section>")
      .arg(area.key, escape(title), note,
           list.empty() ? QString("<p class=\"empty\">Nenhum tempo registrado.</p>")
                        : barChart(area.key, title, list));
}

}  // namespace

ListSort listSort(const QString& column, const QString& direction) {
  for (const Column& c : kColumns) {
    if (column == c.key) return {c.order, direction == "desc"};
  }
  return {};
}

QByteArray loginPage(const QString& message) {
  const QString error =
      message.isEmpty() ? QString()
                        : QString("<p class=\"error\" role=\"alert\">%1</p>").arg(escape(message));
  return page(kTitle, QString("<main class=\"login\"><div class=\"box\"><h1>%1</h1>"
                              "<p>Entre com o token de administrador da escola.</p>%2"
                              "<form method=\"post\" action=\"/relatorio/login\">"
                              "<label for=\"token\">Token de administrador</label>"
                              "<input id=\"token\" name=\"token\" type=\"password\" "
                              "autocomplete=\"current-password\" required autofocus>"
                              "<button type=\"submit\">Entrar</button></form></div></main>")
                          .arg(escape(QString(kTitle)), error));
}

QByteArray listPage(const std::vector<Progress>& rows, const ListSort& sort) {
  QString areas;
  for (const Area& area : kAreas)
    areas +=
        QString("<th colspan=\"2\" class=\"%1\">%2</th>").arg(area.key, escape(QString(area.name)));
  QString top = "<tr class=\"areas\"><th colspan=\"3\" class=\"blank\"></th>" + areas + "</tr><tr>";
  for (const Column& column : kColumns) top += sortLink(column, sort);
  QString body;
  for (const Progress& row : rows) body += listRow(row);
  const QString table =
      rows.empty() ? QString("<p class=\"empty\">Nenhum aluno enviou o progresso ainda.</p>")
                   : "<table class=\"students\"><thead>" + top + "</tr></thead><tbody>" + body +
                         "</tbody></table>";
  const QString subtitle = rows.size() == 1
                               ? QString("1 aluno com progresso enviado")
                               : QString("%1 alunos com progresso enviado").arg(rows.size());
  const QString hint = rows.empty() ? QString()
                                    : QString(
                                          "<p class=\"hint\">Clique no título de uma coluna "
                                          "para ordenar e no e-mail para ver os tempos do "
                                          "aluno.</p>");
  return page(kTitle, header(escape(QString(kTitle)), subtitle, {}) + "<main>" + hint +
                          "<div class=\"panel\">" + table + "</div></main>");
}

QByteArray studentPage(const Progress& row, const std::vector<std::string>& cardTitles) {
  QString cards = "<div class=\"cards\">";
  for (const Area& area : kAreas) {
    const Figures f = figures(row, area);
    cards += QString(
                 "<div class=\"card %1\"><h2>%2</h2><div class=\"big\">%3/%4</div>"
                 "<div class=\"small\">feitas · tempo total %5</div></div>")
                 .arg(area.key, escape(QString(area.name)), QString::number(f.done),
                      QString::number(f.total), minutesAndSeconds(f.seconds));
  }
  cards += "</div>";
  QString charts;
  for (const Area& area : kAreas) charts += chartSection(row, area, cardTitles);
  const QString subtitle = QString("Matrícula %1 · último envio %2")
                               .arg(escape(row.matricula), uploadTime(row.uploadedAt));
  const QString back = QString("<a href=\"%1\">← Todos os alunos</a>").arg(kListPath);
  return page(QString("%1: %2").arg(kTitle, QString::fromStdString(row.email)),
              header(escape(row.email), subtitle, back) + "<main>" + cards + charts + "</main>");
}

QByteArray notFoundPage() {
  return page(kTitle, header("Aluno não encontrado", "Nenhum progresso com este número.",
                             QString("<a href=\"%1\">← Todos os alunos</a>").arg(kListPath)) +
                          "<main></main>");
}

}  // namespace facets::service::html
