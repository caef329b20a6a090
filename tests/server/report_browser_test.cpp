// The teacher report in a real browser: headless Chromium signs a teacher
// in on the form, reads their class, filters and sorts it, opens a student's
// charts and signs out, at a desktop's width and at a phone's, checking that
// nothing is wider than the screen. Screenshots go to the build folder
// (report/*.png).
#include "report_browser.h"

#include <gmock/gmock.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <map>

#include "report_fixture.h"
#include "teachers.h"

namespace facets::service::testing {
namespace {

using nlohmann::json;

struct Width {
  const char* name;
  int width, height;
  bool mobile;
};
constexpr Width kDesktop = {"desktop", 1280, 900, false};
constexpr Width kPhone = {"phone", 390, 844, true};

// The page as report/NAME-WIDTH.png in the build folder.
void saveScreenshot(HeadlessChromium& browser, const char* name, const Width& w) {
  const QByteArray png = browser.screenshot();
  ASSERT_TRUE(png.startsWith("\x89PNG")) << "no screenshot for " << name;
  writeFile(QString(FACETS_BINARY_DIR) + "/report/" + name + "-" + w.name + ".png", png);
}

// What sticks out sideways: the page's own width beyond the viewport, and
// the visible elements whose box ends past the screen's edge or past the
// panel that clips them.
const QString kOverflowScript =
    "(() => { const w = document.documentElement.clientWidth;"
    " const out = [...document.querySelectorAll('main *, header *')].filter(e => {"
    "   const r = e.getBoundingClientRect(); if (r.width === 0) return false;"
    "   const panel = e.parentElement.closest('.panel');"
    "   const right = panel ? Math.min(w, panel.getBoundingClientRect().right) : w;"
    "   return r.right > right + 1 || r.left < -1; })"
    "   .map(e => e.tagName + '.' + e.className + ': ' + (e.textContent || '').trim().slice(0, 30));"
    " return {extra: document.documentElement.scrollWidth - w, out: out.slice(0, 5)}; })()";

class ReportBrowserTest : public ReportTestBase {
 protected:
  void SetUp() override {
    ReportTestBase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The app's own card titles when the content is there.
    QByteArray ini = kReportIni + "time_zone=America/Sao_Paulo\n";
    const QFileInfo cards(QString(FACETS_SOURCE_DIR) + "/content/MyData.json");
    if (cards.exists()) ini += "cards=" + cards.absoluteFilePath().toUtf8() + "\n";
    start(ini);
    enrol("lucia.araujo", "Lúcia Araújo", "Kids 1", "SP0001", "1001");
    enrol("pedro.cavalcanti", "Pedro Henrique Albuquerque Cavalcanti de Souza", "Kids 1", "SP0001", "1002");
    enrol("bia.nunes", "Bia Nunes", "Kids 1", "SP0001", "NULL");
    enrol("caio.prado", "Caio Prado", "Kids 2", "SP0001", "1004");
    enrol("davi.rocha", "Davi Rocha", "Kids 1", "RJ0002", "1005");
    const auto store = openOwnStore();
    Teacher t;
    t.login = "prof.ana";
    t.fullName = "Ana Teixeira";
    t.passwordHash = hashPassword("senha-da-ana-2024");
    t.scopes = {{"SP0001", ""}};
    store->addTeacher(t);
    store->releaseThread();
    upload("1001", "lucia.araujo@partner.test",
           {{"ww_feitas", 4}, {"ww_total", 4}, {"ww_tempo_a", 95}, {"ww_tempo_b", 140}, {"ww_tempo_c", 60},
            {"ww_tempo_d", 210}, {"ar_feitas", 2}, {"ar_total", 2}, {"ar_tempo_a", 40}, {"ar_tempo_b", 75},
            {"mv_feitas", 6}, {"mv_total", 28}, {"mv_tempo_a", 130}, {"mv_tempo_b", 45}, {"mv_tempo_c", 200},
            {"mv_tempo_e", 12}, {"mv_tempo_h", 88}, {"mv_tempo_ab", 61}});
    upload("1002", "pedro.cavalcanti@partner.test",
           {{"ww_feitas", 2}, {"ww_total", 4}, {"ww_tempo_a", 120}, {"ww_tempo_b", 80}, {"ar_feitas", 1},
            {"ar_total", 2}, {"ar_tempo_a", 30}, {"mv_feitas", 3}, {"mv_total", 28}, {"mv_tempo_a", 20}});
    upload("1004", "caio.prado@partner.test", {{"ww_total", 4}, {"ar_total", 2}, {"mv_total", 28}});
    upload("1005", "davi.rocha@partner.test", {{"ww_feitas", 1}, {"mv_tempo_a", 600}});
  }

  // The students' table, row by row, as the browser shows its cells.
  static QString tableScript() {
    return "[...document.querySelectorAll('table.students tbody tr')]"
           ".map(tr => [...tr.cells].map(td => td.innerText.trim()))";
  }

  // Nothing wider than the screen at `w`, where the page in view lays out.
  void expectFits(HeadlessChromium& browser, const Width& w, const char* page) {
    SCOPED_TRACE(std::string(page) + " at " + w.name);
    ASSERT_TRUE(browser.setViewport(w.width, w.height, w.mobile));
    const json fit = browser.evaluate(kOverflowScript);
    ASSERT_TRUE(fit.is_object() && fit.contains("extra")) << fit.dump();
    EXPECT_LE(fit["extra"].get<int>(), 0) << fit.dump();
    EXPECT_TRUE(fit["out"].empty()) << fit.dump();
    saveScreenshot(browser, page, w);
  }
};

TEST_F(ReportBrowserTest, TeacherSignsInReadsTheirClassAndAStudentsChartsAtDesktopAndPhoneWidths) {
  if (HeadlessChromium::executable().isEmpty())
    FAIL() << "chromium is not installed. This test needs Debian's chromium package, listed in "
              "scripts/packages.txt (./test installs it): apt-get install chromium";
  QString error;
  auto browser = HeadlessChromium::start(path("chromium-profile"), &error);
  ASSERT_TRUE(browser) << error.toStdString();
  const QString list = base() + "/relatorio";

  // Without a session the report is the login form.
  ASSERT_TRUE(browser->open(list)) << browser->log().toStdString();
  EXPECT_EQ(browser->evaluate("!!document.querySelector('input[name=usuario]') && "
                              "!!document.querySelector('input[name=senha][type=password]')"),
            true);
  EXPECT_EQ(browser->evaluate("document.querySelectorAll('table').length"), 0);
  for (const Width& w : {kPhone, kDesktop}) expectFits(*browser, w, "login");

  const QString submit = QString(
                             "(() => { const f = document.querySelector('input[name=usuario]').form;"
                             " f.usuario.value = 'prof.ana'; f.senha.value = %1; f.submit(); return true; })()")
                             .arg(QString::fromStdString(json("senha-da-ana-2024").dump()));
  ASSERT_TRUE(browser->evaluateAndWaitForLoad(submit)) << browser->log().toStdString();
  EXPECT_EQ(browser->evaluate("location.href"), list.toStdString()) << "no password in the address";
  EXPECT_EQ(browser->evaluate("document.cookie"), "") << "the session cookie is HttpOnly";
  EXPECT_EQ(browser->evaluate("document.querySelector('.top .who').innerText"), "Ana Teixeira");
  // Only the teacher's branch: not the other branch's student, nor its name in the filters.
  EXPECT_EQ(browser->evaluate("document.body.innerText.includes('Davi') || "
                              "document.body.innerHTML.includes('RJ0002')"),
            false);

  // The class chosen in the filters.
  ASSERT_TRUE(browser->evaluateAndWaitForLoad(
      "(() => { const f = document.querySelector('form.filters'); f.filial.value = 'SP0001';"
      " f.turma.value = 'Kids 1'; f.submit(); return true; })()"));
  EXPECT_EQ(browser->evaluate("location.search"), "?filial=SP0001&turma=Kids+1&nome=&situacao=");
  const json rows = browser->evaluate(tableScript());
  ASSERT_TRUE(rows.is_array()) << rows.dump();
  ASSERT_EQ(rows.size(), 3u) << rows.dump();
  // Name (and login), class, branch, student number, upload, then the figures.
  const std::vector<std::vector<std::string>> expected = {
      {"Bia Nunes\nbia.nunes", "Kids 1", "SP0001", "—", "Ainda não começou", "—", "—", "—", "—", "—"},
      {"Lúcia Araújo\nlucia.araujo", "Kids 1", "SP0001", "1001", "", "4 de 4", "6 de 28", "2 de 2", "19 min", "0 min"},
      {"Pedro Henrique Albuquerque Cavalcanti de Souza\npedro.cavalcanti", "Kids 1", "SP0001", "1002", "", "2 de 4",
       "1 de 28", "1 de 2", "4 min", "0 min"},
  };
  for (std::size_t r = 0; r < expected.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r + 1));
    std::vector<std::string> cells = rows[r].get<std::vector<std::string>>();
    ASSERT_EQ(cells.size(), expected[r].size());
    if (r > 0) {
      EXPECT_TRUE(QRegularExpression(R"(^\d\d/\d\d/\d{4} \d\d:\d\d$)").match(QString::fromStdString(cells[4])).hasMatch())
          << cells[4];
      cells[4].clear();
    }
    EXPECT_EQ(cells, expected[r]);
  }
  const json totals = browser->evaluate("[...document.querySelectorAll('tfoot tr.totals td')].map(td => td.innerText.trim())");
  ASSERT_TRUE(totals.is_array()) << totals.dump();
  EXPECT_EQ(totals[0], "Total da turma: 3 alunos");
  EXPECT_EQ(totals[4], "2 começaram · 1 não começaram");
  EXPECT_EQ(browser->evaluate("document.querySelector('a.export').getAttribute('href')"),
            "/relatorio/exportar.csv?filial=SP0001&turma=Kids%201");
  for (const Width& w : {kDesktop, kPhone}) expectFits(*browser, w, "turma");

  // A header link sorts the class: most time this week first.
  ASSERT_TRUE(browser->setViewport(kDesktop.width, kDesktop.height, false));
  ASSERT_TRUE(browser->evaluateAndWaitForLoad(
      "[...document.querySelectorAll('thead a')].find(a => a.textContent === 'Tempo nesta semana').click()"));
  ASSERT_TRUE(browser->evaluateAndWaitForLoad(
      "[...document.querySelectorAll('thead a')].find(a => a.textContent === 'Tempo nesta semana').click()"));
  EXPECT_EQ(browser->evaluate(tableScript() + ".map(cells => cells[0].split('\\n')[1])"),
            json({"lucia.araujo", "pedro.cavalcanti", "bia.nunes"}));
  EXPECT_EQ(browser->evaluate("document.querySelector('th.sorted').getAttribute('aria-sort')"), "descending");

  // A student's link opens the charts: every lesson part and AR screen, each
  // card with time, and the weeks.
  ASSERT_TRUE(browser->evaluateAndWaitForLoad(
      "[...document.querySelectorAll('td.name a')].find(a => a.textContent.startsWith('Lúcia')).click()"));
  EXPECT_THAT(browser->evaluate("location.pathname").get<std::string>(),
              ::testing::MatchesRegex("/relatorio/aluno/[0-9]+"));
  const json bars = browser->evaluate(
      "Object.fromEntries(['ww', 'ar', 'mv', 'semanas'].map(area => [area, [...document.querySelectorAll("
      "'#' + area + ' svg rect.bar')].map(bar => [Number(bar.dataset.seconds), "
      "Math.round(bar.getBoundingClientRect().width)])]))");
  ASSERT_TRUE(bars.is_object()) << bars.dump();
  const auto seconds = [&](const char* area) {
    std::vector<int> out;
    for (const json& bar : bars[area]) out.push_back(bar[0].get<int>());
    return out;
  };
  EXPECT_EQ(seconds("ww"), (std::vector<int>{95, 140, 60, 210}));
  EXPECT_EQ(seconds("ar"), (std::vector<int>{40, 75}));
  EXPECT_EQ(seconds("mv"), (std::vector<int>{130, 45, 200, 12, 88, 61}));
  ASSERT_EQ(bars["semanas"].size(), 12u);
  EXPECT_EQ(bars["semanas"][11][0], 1156) << "this week: every time of the first upload";
  for (const json& bar : bars["ww"]) EXPECT_GT(bar[1].get<int>(), 0) << "drawn: " << bars.dump();
  EXPECT_GT(bars["ww"][3][1].get<int>(), bars["ww"][1][1].get<int>()) << "the longest time, the longest bar";
  for (const Width& w : {kDesktop, kPhone}) expectFits(*browser, w, "aluno");

  // Signing out ends the session: the list is the login form again.
  ASSERT_TRUE(browser->evaluateAndWaitForLoad(
      "document.querySelector('form[action=\"/relatorio/sair\"] button').click()"));
  EXPECT_EQ(browser->evaluate("!!document.querySelector('input[name=senha]')"), true);
  EXPECT_EQ(browser->evaluate("document.querySelectorAll('table').length"), 0);
}

}  // namespace
}  // namespace facets::service::testing
