// The teacher report in a real browser: headless Chromium logs in on the
// form, reads the table, follows a sort link and a student's link, logs out,
// and leaves screenshots in the build folder (report/*.png).
#include "report_browser.h"

#include <gmock/gmock.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <map>

#include "service_fixture.h"

namespace facets::service::testing {
namespace {

using nlohmann::json;

constexpr char kAdminToken[] = "adm-Browser-5Hq8Zt2Wm";

// The page as report/NAME in the build folder.
void saveScreenshot(HeadlessChromium& browser, const char* name) {
  const QByteArray png = browser.screenshot();
  ASSERT_TRUE(png.startsWith("\x89PNG")) << "no screenshot for " << name;
  writeFile(QString(FACETS_BINARY_DIR) + "/report/" + name, png);
}

class ReportBrowserTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QByteArray ini = QByteArray("[report]\nadmin_token=") + kAdminToken + "\n";
    // The app's own card titles when the content is there.
    const QFileInfo cards(QString(FACETS_SOURCE_DIR) + "/content/MyData.json");
    if (cards.exists()) ini += "cards=" + cards.absoluteFilePath().toUtf8() + "\n";
    start(ini);
    upload("1001", "ana.souza@partner.test",
           {{"ww_feitas", 4},
            {"ww_total", 4},
            {"ww_tempo_a", 95},
            {"ww_tempo_b", 140},
            {"ww_tempo_c", 60},
            {"ww_tempo_d", 210},
            {"ar_feitas", 2},
            {"ar_total", 2},
            {"ar_tempo_a", 40},
            {"ar_tempo_b", 75},
            {"mv_feitas", 6},
            {"mv_total", 28},
            {"mv_tempo_a", 130},
            {"mv_tempo_b", 45},
            {"mv_tempo_c", 200},
            {"mv_tempo_e", 12},
            {"mv_tempo_h", 88},
            {"mv_tempo_ab", 61}});
    upload("NULL", "bia.lima@partner.test",
           {{"ww_feitas", 2},
            {"ww_total", 4},
            {"ww_tempo_a", 120},
            {"ww_tempo_b", 80},
            {"ar_feitas", 1},
            {"ar_total", 2},
            {"ar_tempo_a", 30},
            {"mv_feitas", 3},
            {"mv_total", 28},
            {"mv_tempo_a", 20},
            {"mv_tempo_b", 25},
            {"mv_tempo_c", 15}});
    upload("1003", "caio.rocha@partner.test", {{"ww_total", 4}, {"ar_total", 2}, {"mv_total", 28}});
  }

  void upload(const std::string& matricula, const std::string& email,
              const std::map<std::string, int>& byColumn) {
    ASSERT_EQ(post(kSaveData, uploadForm(matricula, email, counterValues(byColumn))).status, 200);
  }

  // The table's cells, row by row, as the browser shows them.
  static QString tableScript() {
    return "[...document.querySelectorAll('table.students tbody tr')]"
           ".map(tr => [...tr.cells].map(td => td.innerText.trim()))";
  }
};

TEST_F(ReportBrowserTest, TeacherLogsInReadsTheTableAndAStudentsCharts) {
  if (HeadlessChromium::executable().isEmpty())
    FAIL() << "chromium is not installed. This test needs Debian's chromium package, listed in "
              "scripts/packages.txt (./test installs it): apt-get install chromium";
  QString error;
  auto browser = HeadlessChromium::start(path("chromium-profile"), &error);
  ASSERT_TRUE(browser) << error.toStdString();
  const QString list = base() + "/relatorio";

  // Without a session the report is the login form.
  ASSERT_TRUE(browser->open(list)) << browser->log().toStdString();
  EXPECT_EQ(browser->evaluate("!!document.querySelector('form[action=\"/relatorio/login\"] "
                              "input[type=password][name=token]')"),
            true);
  EXPECT_EQ(browser->evaluate("document.querySelectorAll('table').length"), 0);
  saveScreenshot(*browser, "relatorio-login.png");

  // The token goes in the form's body; the answer's cookie is the session.
  const QString submit = QString(
                             "(() => { const input = document.querySelector('input[name=token]');"
                             " input.value = %1; input.form.submit(); return true; })()")
                             .arg(QString::fromStdString(json(kAdminToken).dump()));
  ASSERT_TRUE(browser->evaluateAndWaitForLoad(submit)) << browser->log().toStdString();
  EXPECT_EQ(browser->evaluate("location.href"), list.toStdString()) << "no token in the address";
  EXPECT_EQ(browser->evaluate("document.cookie"), "") << "the session cookie is HttpOnly";

  const json rows = browser->evaluate(tableScript());
  ASSERT_TRUE(rows.is_array()) << rows.dump();
  ASSERT_EQ(rows.size(), 3u) << rows.dump();
  const std::vector<std::vector<std::string>> expected = {
      {"1001", "ana.souza@partner.test", "", "4/4", "8:25", "2/2", "1:55", "6/28", "8:56"},
      {"NULL", "bia.lima@partner.test", "", "2/4", "3:20", "1/2", "0:30", "3/28", "1:00"},
      {"1003", "caio.rocha@partner.test", "", "0/4", "0:00", "0/2", "0:00", "0/28", "0:00"},
  };
  const QRegularExpression uploadTime(R"(^\d\d/\d\d/\d{4} \d\d:\d\d UTC$)");
  for (std::size_t r = 0; r < expected.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r + 1));
    std::vector<std::string> cells = rows[r].get<std::vector<std::string>>();
    ASSERT_EQ(cells.size(), expected[r].size());
    EXPECT_TRUE(uploadTime.match(QString::fromStdString(cells[2])).hasMatch()) << cells[2];
    cells[2].clear();
    EXPECT_EQ(cells, expected[r]);
  }
  saveScreenshot(*browser, "relatorio.png");

  // A header link sorts the table: least time in the lesson first.
  ASSERT_TRUE(browser->evaluateAndWaitForLoad(
      "document.querySelector('thead a[href=\"/relatorio?sort=ww_tempo&dir=asc\"]').click()"));
  const json sorted = browser->evaluate(tableScript() + ".map(cells => cells[1])");
  EXPECT_EQ(sorted,
            json({"caio.rocha@partner.test", "bia.lima@partner.test", "ana.souza@partner.test"}));

  // A student's link opens the charts: every lesson part and AR screen, and
  // each card with time.
  ASSERT_TRUE(
      browser->evaluateAndWaitForLoad("[...document.querySelectorAll('td.email a')].find(a => "
                                      "a.textContent.startsWith('ana')).click()"));
  EXPECT_THAT(browser->evaluate("location.pathname").get<std::string>(),
              ::testing::MatchesRegex("/relatorio/aluno/[0-9]+"));
  const json bars = browser->evaluate(
      "Object.fromEntries(['ww', 'ar', 'mv'].map(area => [area, [...document.querySelectorAll("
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
  for (const json& bar : bars["ww"]) EXPECT_GT(bar[1].get<int>(), 0) << "drawn: " << bars.dump();
  EXPECT_GT(bars["ww"][3][1].get<int>(), bars["ww"][1][1].get<int>())
      << "the longest time, the longest bar";
  saveScreenshot(*browser, "relatorio-aluno.png");

  // Logging out ends the session: the list is the login form again.
  ASSERT_TRUE(browser->evaluateAndWaitForLoad(
      "document.querySelector('form[action=\"/relatorio/sair\"] button').click()"));
  EXPECT_EQ(browser->evaluate("!!document.querySelector('input[name=token]')"), true);
  EXPECT_EQ(browser->evaluate("document.querySelectorAll('table').length"), 0);
}

}  // namespace
}  // namespace facets::service::testing
