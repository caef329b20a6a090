// The teacher report: who gets in (Bearer token, login form and its session
// cookie), the sorted list of students, one student's charts, and escaping
// of everything the uploads put on the pages.
#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrlQuery>
#include <map>
#include <nlohmann/json.hpp>

#include "report_access.h"
#include "report_fixture.h"
#include "teachers.h"

namespace facets::service::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// One chart section of a student's page.
std::string chart(const std::string& page, const char* area) {
  // The match is lazy and ends at the first closing tag, so the text of the next chart is not
  // taken along.
  const auto found =
      matches(page, QString(R"(<section class="chart" id="%1">(.*?)</section>)").arg(area));
  // A section that is absent or there twice gives an empty text, and a check for something inside
  // it then fails.
  return found.size() == 1 ? found[0] : std::string();
}

class ReportTest : public ReportTestBase {
 protected:
  // Four students whose order differs for every column of the list.
  void uploadFourStudents() {
    // Dora is enrolled and uploads first though her name comes last. Her row gets id 1, the one
    // the tests below ask for.
    enrol("dora", "Dora Lima", "Kids 1", "MG0003", "3003");
    enrol("ana", "Ana Reis", "Teens 2", "AL0005", "4004");
    enrol("caio", "Caio Alves", "Kids 3", "SP0001", "1001");
    enrol("bia", "Bia Souza", "Kids 2", "BA0004", "2002");
    // Her times add up to 300 + 20 + 95 = 415 s. mv_feitas says 20, but just two cards have time,
    // and it is the 2 that the report has to show.
    upload("3003", "dora@partner.test",
           {{"ww_feitas", 1},
            {"ww_total", 4},
            {"ww_tempo_a", 100},
            {"ww_tempo_c", 50},
            {"ww_tempo_d", 150},
            {"ar_feitas", 2},
            {"ar_total", 2},
            {"ar_tempo_a", 15},
            {"ar_tempo_b", 5},
            {"mv_feitas", 20},
            {"mv_total", 28},
            {"mv_tempo_a", 65},
            {"mv_tempo_d", 30}});
    // 100 + 30 + 200 = 330 s, the smallest sum of the four, although her stamps are the second
    // highest.
    upload("4004", "ana@partner.test",
           {{"ww_feitas", 3},
            {"ww_total", 4},
            {"ww_tempo_a", 100},
            {"ar_feitas", 1},
            {"ar_total", 2},
            {"ar_tempo_a", 30},
            {"mv_feitas", 10},
            {"mv_total", 28},
            {"mv_tempo_ab", 200}});
    // 400 + 40 + 300 = 740 s, the largest sum. No ar_feitas is sent, yet ar_tempo_b has time, so
    // one screen counts as visited.
    upload("1001", "caio@partner.test",
           {{"ww_feitas", 2},
            {"ww_total", 4},
            {"ww_tempo_a", 100},
            {"ww_tempo_b", 100},
            {"ww_tempo_c", 100},
            {"ww_tempo_d", 100},
            {"ar_total", 2},
            {"ar_tempo_b", 40},
            {"mv_feitas", 5},
            {"mv_total", 28},
            {"mv_tempo_a", 300}});
    // 200 + 10 + 150 = 360 s. Ana, Bia and Caio each have one card and one screen with time, which
    // gives those two columns a tie of three.
    upload("2002", "bia@partner.test",
           {{"ww_feitas", 4},
            {"ww_total", 4},
            {"ww_tempo_a", 50},
            {"ww_tempo_b", 50},
            {"ww_tempo_c", 50},
            {"ww_tempo_d", 50},
            {"ar_feitas", 1},
            {"ar_total", 2},
            {"ar_tempo_a", 10},
            {"mv_feitas", 1},
            {"mv_total", 28},
            {"mv_tempo_b", 150}});
    // Replaces the time the service gave each upload on arrival, so the order by upload time and
    // the dates on the pages are fixed. The days in the history stay as booked, which is why the
    // same uploads still count for the current week.
    setUploadTimes({{"dora@partner.test", "2024-03-01T10:00:00Z"},
                    {"ana@partner.test", "2024-03-01T09:00:00Z"},
                    {"caio@partner.test", "2024-03-02T08:00:00Z"},
                    {"bia@partner.test", "2024-03-05T12:30:00Z"}});
  }
};

TEST_F(ReportTest, WithoutTheTokenEveryPageIsTheLoginFormWith401) {
  // There has to be a student on record, or the check that no address shows up on the login page
  // would pass for want of data.
  const std::string id = upload("1001", "ana@escola.test", {{"ww_feitas", 1}});
  const QString student = QString::fromStdString("/relatorio/aluno/" + id);
  const QByteArray token = kAdminToken;
  struct Case {
    const char* what;
    QString route;
    HeaderList headers;
  };
  // Near misses of each way in: the token cut by one character or longer by one, under another
  // scheme, in the address or in the session cookie. The last shows that a session is a value of
  // its own and not the token again.
  const std::vector<Case> cases = {
      {"nothing", "/relatorio", {}},
      {"nothing, student page", student, {}},
      {"wrong Bearer token", "/relatorio", bearer("not-the-token")},
      {"the token but its last character", "/relatorio", bearer(token.chopped(1))},
      {"the token and one more character", student, bearer(token + "x")},
      {"empty Bearer", "/relatorio", {{"Authorization", "Bearer "}}},
      {"the token under another scheme", "/relatorio", {{"Authorization", "Basic " + token}}},
      {"the token alone", "/relatorio", {{"Authorization", token}}},
      {"the token in the address", "/relatorio?token=" + token, {}},
      {"the token in the address, student page", student + "?admin_token=" + token, {}},
      {"a made-up session",
       "/relatorio",
       {{"Cookie", "facets_report=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"}}},
      {"the token as the session", student, {{"Cookie", "facets_report=" + token}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HttpAnswer a = getWith(c.route, c.headers);
    EXPECT_EQ(a.status, 401);
    // HTTP asks for this header on a 401, and it names the scheme a client can use.
    EXPECT_TRUE(a.header("WWW-Authenticate").startsWith("Bearer"))
        << a.header("WWW-Authenticate").constData();
    EXPECT_THAT(a.text(), HasSubstr(R"(<form method="post" action="/relatorio/login">)"));
    EXPECT_THAT(a.text(), HasSubstr(R"(name="token" type="password")"));
    EXPECT_THAT(a.text(), Not(HasSubstr("ana@escola.test")));
  }
}

TEST_F(ReportTest, BearerTokenOpensThePagesWhichFetchNothing) {
  const std::string id = upload("1001", "ana.souza@partner.test", {{"ww_feitas", 1}});
  // The name of an HTTP scheme is matched in any case, and more than one space may stand before
  // the token.
  for (const char* scheme : {"Bearer ", "bearer ", "BEARER  "}) {
    SCOPED_TRACE(scheme);
    const HeaderList headers = {{"Authorization", scheme + QByteArray(kAdminToken)}};
    for (const QString& route :
         {QString("/relatorio"), QString::fromStdString("/relatorio/aluno/" + id)}) {
      SCOPED_TRACE(route.toStdString());
      const HttpAnswer a = getWith(route, headers);
      ASSERT_EQ(a.status, 200);
      EXPECT_EQ(a.contentType, "text/html; charset=utf-8");
      // The account's full name appears although the upload carried only an address and a number,
      // so the row has been matched to its account.
      EXPECT_THAT(a.text(), HasSubstr("Ana Beatriz Souza"));
      // Tells the browser and caches between not to keep a page with students' data.
      EXPECT_EQ(a.header("Cache-Control"), "no-store");
      EXPECT_THAT(a.header("Content-Security-Policy").toStdString(),
                  HasSubstr("default-src 'none'"));
      // Any of these would make the browser fetch or run something, which the policy above
      // forbids. Charts and styles must therefore be part of the page itself.
      for (const char* fetching : {"<script", "<link", "src=", "@import", "url(", "@font-face"})
        EXPECT_THAT(a.text(), Not(HasSubstr(fetching)));
    }
  }
}

TEST_F(ReportTest, LoginFormSetsASessionCookieThatOpensThePagesUntilLogout) {
  const std::string id = upload("1001", "ana@escola.test", {{"ww_feitas", 1}});
  // With the token field sent twice the first one counts, so a right token behind a wrong one does
  // not open the report.
  for (const auto& [wrong, message] : std::vector<std::pair<QByteArray, const char*>>{
           {"token=nope", "Token incorreto"},
           {"token=", "Token incorreto"},
           {"token=nope&token=" + QByteArray(kAdminToken), "Token incorreto"},
           // Without a token field the form is a teacher's.
           {"", "Login ou senha incorretos"},
           {"other=" + QByteArray(kAdminToken), "Login ou senha incorretos"},
           {"usuario=&senha=" + QByteArray(kAdminToken), "Login ou senha incorretos"}}) {
    SCOPED_TRACE(wrong.toStdString());
    const HttpAnswer a = loginWith(wrong);
    EXPECT_EQ(a.status, 401);
    // A refused login must not leave a cookie behind, not even one that opens nothing.
    EXPECT_TRUE(a.header("Set-Cookie").isEmpty());
    EXPECT_THAT(a.text(), HasSubstr(message));
  }

  // Each call is a full login with a new session. It also checks that the token comes back in no
  // header and not in the body, so the cookie cannot give it away.
  const auto login = [&] {
    const HttpAnswer a = loginWith(QByteArray("token=") + kAdminToken);
    EXPECT_EQ(a.status, 303);
    EXPECT_EQ(a.header("Location"), "/relatorio");
    for (const auto& [name, value] : a.headers)
      EXPECT_FALSE(value.contains(kAdminToken)) << name.constData();
    EXPECT_FALSE(a.body.contains(kAdminToken));
    return a.header("Set-Cookie");
  };
  const QByteArray cookie = login();
  // The first part of the header is the name and value, and the rest are its attributes. Only that
  // first part is what a browser sends back.
  const QList<QByteArray> parts = cookie.split(';');
  ASSERT_GE(parts.size(), 1);
  const QByteArray pair = parts[0].trimmed();
  ASSERT_TRUE(pair.startsWith("facets_report=")) << cookie.constData();
  const QByteArray session = pair.mid(QByteArray("facets_report=").size());
  // 256 bits at 6 bits a character need 42.7 characters, so 43 without padding.
  EXPECT_EQ(session.size(), 43) << "32 random bytes, base64url";
  std::vector<std::string> attributes;
  for (const QByteArray& p : parts.mid(1)) attributes.push_back(p.trimmed().toStdString());
  // The order of attributes does not matter, but one more or one less fails. The path covers the
  // list and the students' pages, and HttpOnly keeps the value from scripts.
  EXPECT_THAT(attributes, UnorderedElementsAre("Path=/relatorio", "Max-Age=3600", "HttpOnly",
                                               "SameSite=Strict"));

  // A second login must not hand out the first session again. The two are told apart below, where
  // one is ended and the other goes on.
  const QByteArray otherSession =
      login().split(';')[0].trimmed().mid(QByteArray("facets_report=").size());
  EXPECT_NE(otherSession, session);

  const QString student = QString::fromStdString("/relatorio/aluno/" + id);
  // The session also has to be found in the middle of a header with other cookies around it.
  for (const QByteArray& header :
       {"facets_report=" + session, "theme=dark; facets_report=" + session + "; lang=pt"}) {
    SCOPED_TRACE(header.toStdString());
    EXPECT_EQ(getWith("/relatorio", {{"Cookie", header}}).status, 200);
    EXPECT_EQ(getWith(student, {{"Cookie", header}}).status, 200);
  }

  const HttpAnswer out =
      httpSend("POST", base() + "/relatorio/sair", {{"Cookie", "facets_report=" + session}});
  EXPECT_EQ(out.status, 303);
  EXPECT_EQ(out.header("Location"), "/relatorio");
  // A Max-Age of 0 makes the browser drop its cookie. The next request sends the old value all the
  // same and must get 401, because the session has to end on the server too.
  EXPECT_THAT(out.header("Set-Cookie").toStdString(), HasSubstr("Max-Age=0"));
  EXPECT_EQ(getWith("/relatorio", {{"Cookie", "facets_report=" + session}}).status, 401);
  EXPECT_EQ(getWith("/relatorio", {{"Cookie", "facets_report=" + otherSession}}).status, 200);

  // Sessions live in the database: they outlast a restart, for report/session_minutes.
  start(kReportIni + "session_minutes=5\n");
  // Started under the earlier setting and before the restart, this session is still accepted.
  EXPECT_EQ(getWith("/relatorio", {{"Cookie", "facets_report=" + otherSession}}).status, 200);
  // The cookie's life follows the setting: 5 minutes are 300 seconds.
  EXPECT_THAT(login().toStdString(), HasSubstr("Max-Age=300"));
}

TEST_F(ReportTest, ServicesOnOneDatabaseShareTheSessions) {
  // A second service beside the fixture's own, on the same database, as when several run at once.
  const auto second = another();
  ASSERT_TRUE(second);
  const HttpAnswer in = loginWith(QByteArray("token=") + kAdminToken);
  ASSERT_EQ(in.status, 303);
  const HeaderList cookie = {{"Cookie", in.header("Set-Cookie").split(';')[0]}};
  EXPECT_EQ(httpSend("GET", second->baseUrl() + "/relatorio", cookie).status, 200);
  // The logout goes to the second service and the next request to the first, which must not go on
  // accepting a session it started itself.
  EXPECT_EQ(httpSend("POST", second->baseUrl() + "/relatorio/sair", cookie).status, 303);
  EXPECT_EQ(getWith("/relatorio", cookie).status, 401);
}

TEST_F(ReportTest, WithoutAConfiguredTokenNobodyGetsIn) {
  start("[report]\nadmin_token=\n");
  // With no token configured, a request that brings none must not pass as equal to it, with or
  // without the space after the scheme.
  EXPECT_EQ(getWith("/relatorio", {{"Authorization", "Bearer "}}).status, 401);
  EXPECT_EQ(getWith("/relatorio", {{"Authorization", "Bearer"}}).status, 401);
  // In a form's encoding "+" is a space, so the second body sends a blank token rather than none.
  for (const QByteArray& body : {QByteArray("token="), QByteArray("token=+")}) {
    const HttpAnswer a = loginWith(body);
    EXPECT_EQ(a.status, 401);
    EXPECT_TRUE(a.header("Set-Cookie").isEmpty());
  }
}

TEST(ReportAccessTest, SessionsEndAtTheirLifetimeOrOnLogoutAndBelongToTheDatabase) {
  using namespace std::chrono_literals;
  QTemporaryDir dir;
  const ServiceConfig config;
  const auto store = openStore(config, dir.filePath("a.sqlite"));
  // Used without a service or HTTP here. The time is an argument of each call, so an hour can pass
  // without waiting.
  ReportAccess access("secret", 60min, *store);
  // A fixed moment, 480000 hours or 20000 days after the clock's epoch, keeps the result
  // independent of when the test runs.
  const ReportAccess::Clock::time_point t0{std::chrono::hours(480000)};
  const QByteArray a = access.startSession(t0);
  const QByteArray b = access.startSession(t0 + 10min);
  // The end is exclusive: a session of 60 minutes is valid one second before the hour and no
  // longer at the hour itself. The second one started 10 minutes later and is still valid then.
  EXPECT_TRUE(access.sessionValid(a, t0 + 59min + 59s));
  EXPECT_FALSE(access.sessionValid(a, t0 + 60min));
  EXPECT_TRUE(access.sessionValid(b, t0 + 60min));
  access.endSession(b);
  // Asked for one minute after its start, so only the logout can have ended it.
  EXPECT_FALSE(access.sessionValid(b, t0 + 11min));
  EXPECT_FALSE(access.sessionValid({}, t0));

  // Nothing of a session is kept in the object that started it: another one on the same file
  // accepts it, while one with the same token on another file does not.
  const auto sameDatabase = openStore(config, dir.filePath("a.sqlite"));
  EXPECT_TRUE(ReportAccess("secret", 60min, *sameDatabase).sessionValid(a, t0 + 1min));
  const auto otherDatabase = openStore(config, dir.filePath("b.sqlite"));
  EXPECT_FALSE(ReportAccess("secret", 60min, *otherDatabase).sessionValid(a, t0 + 1min));
}

TEST_F(ReportTest, ListIsSortedByEachColumnBothWays) {
  uploadFourStudents();
  // As std::string variables they let the braces below form vectors of strings, also where the
  // element type is deduced.
  const std::string ana = "ana", bia = "bia", caio = "caio", dora = "dora";
  struct Case {
    const char* sort;
    std::vector<std::string> ascending;
    // Not simply the ascending list reversed. For telas, Dora has 2 and the others 1 each, so
    // descending gives Dora first and then Ana, Bia, Caio, still from A to Z.
    std::vector<std::string> descending;
  };
  // Ties keep the order by name both ways.
  const std::vector<Case> cases = {
      {"nome", {ana, bia, caio, dora}, {dora, caio, bia, ana}},
      {"turma", {dora, bia, caio, ana}, {ana, caio, bia, dora}},
      {"unidade", {ana, bia, dora, caio}, {caio, dora, bia, ana}},
      {"matricula", {caio, bia, dora, ana}, {ana, dora, bia, caio}},
      {"envio", {ana, dora, caio, bia}, {bia, caio, dora, ana}},
      {"selos", {dora, caio, ana, bia}, {bia, ana, caio, dora}},
      {"cartoes", {ana, bia, caio, dora}, {dora, ana, bia, caio}},
      {"telas", {ana, bia, caio, dora}, {dora, ana, bia, caio}},
      // Booked this week: caio 740 s, dora 415, bia 360, ana 330; none last week.
      {"semana", {ana, bia, dora, caio}, {caio, dora, bia, ana}},
      {"semana_passada", {ana, bia, caio, dora}, {ana, bia, caio, dora}},
  };
  for (const Case& c : cases) {
    for (const bool descending : {false, true}) {
      const QString dir = descending ? "desc" : "asc";
      SCOPED_TRACE(std::string(c.sort) + " " + dir.toStdString());
      // Those who started: the fixture's other accounts have not.
      const HttpAnswer a =
          getWith(QString("/relatorio?situacao=comecou&sort=%1&dir=%2").arg(c.sort, dir), bearer());
      ASSERT_EQ(a.status, 200);
      EXPECT_EQ(listedLogins(a.text()), descending ? c.descending : c.ascending);
      // The sorted column's link turns the order round (by name is the default).
      QStringList next = {"situacao=comecou"};
      // The default column is left out of the link, and so is the ascending direction. A list by
      // name in descending order therefore links to the plain filter again.
      if (c.sort != std::string("nome")) next << QString("sort=%1").arg(c.sort);
      if (!descending) next << "dir=desc";
      // The separators are written as entities because the link stands in an HTML attribute. The
      // filter has to stay in it, or a click on a heading would bring back those who have not
      // started.
      const QString href = "/relatorio?" + next.join("&amp;");
      EXPECT_THAT(a.text(), HasSubstr(QString("href=\"%1\"").arg(href).toStdString()));
    }
  }

  // Names outside the list's columns give the default order: by name, A to Z.
  for (const auto& [sort, dir] :
       std::vector<std::pair<QString, QString>>{{"", ""},
                                                {"ww_feitas", "desc"},
                                                {"NOME", "desc"},
                                                {"nome DESC", "asc"},
                                                {"matricula; DROP TABLE progress; --", "asc"},
                                                {"(SELECT 1)", "desc"},
                                                {"1", "desc"}}) {
    SCOPED_TRACE((sort + " / " + dir).toStdString());
    // Encoded by Qt, so the spaces, semicolons and brackets of these names reach the service as
    // one value and do not break up the address.
    QUrlQuery query;
    query.addQueryItem("situacao", "comecou");
    query.addQueryItem("sort", sort);
    query.addQueryItem("dir", dir);
    const HttpAnswer a = getWith("/relatorio?" + query.toString(QUrl::FullyEncoded), bearer());
    ASSERT_EQ(a.status, 200);
    // Only the column falls back to the name. A direction of "desc" still holds, so {"1", "desc"}
    // gives Dora first.
    EXPECT_EQ(listedLogins(a.text()), dir == "desc" ? (std::vector{dora, caio, bia, ana})
                                                    : (std::vector{ana, bia, caio, dora}));
  }
  // An unknown direction of a known column is ascending.
  EXPECT_EQ(listedLogins(getWith("/relatorio?situacao=comecou&sort=selos&dir=sideways", bearer()).text()),
            (std::vector{dora, caio, ana, bia}));
}

TEST_F(ReportTest, ListRowNamesEachFigureAndCountsAgreeWithTheStudentPage) {
  uploadFourStudents();
  // Eva is in Dora's branch without a name, a number or an upload, so one filtered page shows both
  // kinds of row.
  enrol("eva", "", "Kids 1", "MG0003", "NULL");
  const std::string page = getWith("/relatorio?filial=MG0003", bearer()).text();
  // The name and the login share a cell and run together once the tags are gone, hence "Dora
  // Limadora". The 415 seconds are shown as 7 minutes, and the cards are the 2 with time although
  // 20 were reported.
  EXPECT_EQ(rowCells(page, "1"),
            (std::vector<std::string>{"Dora Limadora", "Kids 1", "MG0003", "3003", "01/03/2024 10:00", "1 de 4",
                                      "2 de 28", "2 de 2", "7 min", "0 min"}));
  for (const char* label : {"Selos da lição", "Cartões abertos", "Telas 3D visitadas", "Tempo nesta semana",
                            "Tempo na semana passada"})
    EXPECT_THAT(page, HasSubstr(std::string(">") + label + "</a>"));
  EXPECT_THAT(page, HasSubstr(R"(<a href="/relatorio/aluno/1">Dora Lima</a>)"));
  // Who has not started shows so, and the app's "NULL" is never shown.
  const auto notStarted = matches(page, R"(<tr class="not-started"[^>]*>(.*?)</tr>)");
  ASSERT_EQ(notStarted.size(), 1u);
  EXPECT_THAT(notStarted[0], HasSubstr("Ainda não começou"));
  // Without a full name the login is what still tells who the row is about.
  EXPECT_THAT(notStarted[0], HasSubstr("<span class=\"login\">eva</span>"));
  EXPECT_THAT(page, Not(HasSubstr("NULL")));

  // The student's page counts the same way, in the same words.
  const std::string student = getWith("/relatorio/aluno/1", bearer()).text();
  // Heading and figure are matched as one piece, so a right number under another heading does not
  // pass.
  for (const char* same : {"Selos da lição</h2><div class=\"big\">1 de 4", "Cartões abertos</h2><div class=\"big\">2 de 28",
                           "Telas 3D visitadas</h2><div class=\"big\">2 de 2", "Tempo nesta semana</h2><div class=\"big\">7 min"})
    EXPECT_THAT(student, HasSubstr(same));
  EXPECT_THAT(student, HasSubstr("Turma Kids 1 · Unidade MG0003 · Matrícula 3003"));
  // The lesson's times are labelled as what they are.
  EXPECT_THAT(chart(student, "ww"), HasSubstr("Tempo da última tentativa vencedora, por parte"));
  // A part's time is that of the last win and replaces the one before, so the page must say that
  // it is not all the time spent.
  EXPECT_THAT(chart(student, "ww"), HasSubstr("não é o tempo total gasto"));
  EXPECT_THAT(student, Not(HasSubstr("feitas · tempo total")));
}

TEST_F(ReportTest, TimesAreShownInTheSchoolsTimeZone) {
  uploadFourStudents();
  // The uploads were stored before the zone was set, so the new zone can only act when a time is
  // shown: 10:00 UTC becomes 07:00.
  start(kReportIni + "time_zone=America/Sao_Paulo\n");
  const std::string page = getWith("/relatorio", bearer()).text();
  EXPECT_EQ(rowCells(page, "1").at(4), "01/03/2024 07:00");
  EXPECT_THAT(page, HasSubstr("Horários no fuso America/Sao_Paulo"));
  // The machine-readable attribute stays in UTC while the visible text is in the school's zone.
  EXPECT_THAT(getWith("/relatorio/aluno/1", bearer()).text(),
              HasSubstr(R"(<time datetime="2024-03-01T10:00:00Z">01/03/2024 07:00</time>)"));
  // A zone that does not exist is refused at start.
  QString error;
  writeFile(iniPath(), "[tokens]\naccount=A\nemail_check=B\n[partner]\nmail_domain=x\n[report]\ntime_zone=Mars/Base\n");
  EXPECT_FALSE(loadConfig(iniPath(), &error));
  // The message has to name the section and key, so that whoever runs the service can find the
  // wrong setting.
  EXPECT_THAT(error.toStdString(), HasSubstr("report/time_zone"));
}

TEST_F(ReportTest, StudentPageChartsEveryPartAndScreenAndEachCardWithTime) {
  // Holds one title that needs escaping and, in fourth place, one that is a number instead of a
  // text. The file has to exist before the service is started with the setting.
  writeFile(
      path("config/cards.json"),
      R"([{"title": "Animals & <Pets>"}, {"title": "Food"}, {"title": "Toys"}, {"title": 5}])");
  uploadFourStudents();
  start(kReportIni + "cards=cards.json\n");
  const HttpAnswer a = getWith("/relatorio/aluno/1", bearer());
  ASSERT_EQ(a.status, 200);
  const std::string page = a.text();
  // The minus sign is allowed in the pattern so that a negative time would be caught and fail the
  // comparison, not drop out of the matches.
  const QString bar = R"re(<rect class="bar" data-seconds="(-?\d+)")re";
  const QString label = R"(<text class="label"[^>]*>(.*?)</text>)";

  struct Case {
    const char* area;
    std::vector<std::string> seconds;
    std::vector<std::string> labels;
  };
  // Parts and screens always have their bar, so Parte B appears with 0, while a card without time
  // is left out. mv_tempo_d is card 4, which falls back to its number.
  for (const Case& c : std::vector<Case>{
           {"ww", {"100", "0", "50", "150"}, {"Parte A", "Parte B", "Parte C", "Parte D"}},
           {"ar", {"15", "5"}, {"Tela AR", "Tela AR2"}},
           // Only the cards with time; card 4's title is not a text.
           {"mv", {"65", "30"}, {"Animals &amp; &lt;Pets&gt;", "Cartão 4"}},
       }) {
    SCOPED_TRACE(c.area);
    const std::string section = chart(page, c.area);
    // Fatal, since the two lists below would only repeat that the chart is absent.
    ASSERT_THAT(section, HasSubstr("<svg class=\"bars " + std::string(c.area) + "\""));
    EXPECT_EQ(matches(section, bar), c.seconds);
    EXPECT_EQ(matches(section, label), c.labels);
  }
  const std::string ww = chart(page, "ww");
  EXPECT_THAT(ww, HasSubstr(">2:30 (150 s)</text>"));
  EXPECT_THAT(chart(page, "mv"), HasSubstr(">1:05 (65 s)</text>"));
  // The cards with a bar are the cards counted as opened.
  EXPECT_THAT(page, HasSubstr("Cartões abertos</h2><div class=\"big\">2 de 28"));
  // Bars are as long as their times, relative to the longest.
  const auto widths = matches(ww, R"re(<rect class="bar"[^>]* width="(\d+)")re");
  // Fatal because the widths are read by index below.
  ASSERT_EQ(widths.size(), 4u);
  EXPECT_EQ(std::stoi(widths[1]), 0);
  // 50 s against 150 s is a third, and 100 s is two thirds. The widths are whole numbers, so a
  // product may be off by the rounding, which the tolerance of 3 takes up.
  EXPECT_NEAR(std::stoi(widths[2]) * 3, std::stoi(widths[3]), 3);
  EXPECT_NEAR(std::stoi(widths[0]) * 3, std::stoi(widths[3]) * 2, 3);

  // A card file that cannot be used numbers the cards; the service still runs.
  writeFile(path("config/cards.json"), "not json");
  start(kReportIni + "cards=cards.json\n");
  // The number is the card's own and not its place in the chart, so the second bar is still card
  // 4.
  EXPECT_EQ(matches(chart(getWith("/relatorio/aluno/1", bearer()).text(), "mv"), label),
            (std::vector<std::string>{"Cartão 1", "Cartão 4"}));
}

TEST_F(ReportTest, UnknownOrMalformedStudentIdsAreNotFound) {
  // Rows 1 to 4 exist, so an id that was read loosely, such as "01" or the one that begins with 1,
  // would find Dora instead of nothing. The last id does not fit in 64 bits.
  uploadFourStudents();
  for (const char* id : {"99", "0", "-1", "abc", "1%20OR%201=1", "01", "99999999999999999999"}) {
    SCOPED_TRACE(id);
    const HttpAnswer a = getWith(QString("/relatorio/aluno/") + id, bearer());
    EXPECT_EQ(a.status, 404);
    EXPECT_THAT(a.text(), Not(HasSubstr("@escola.test")));
  }
}

TEST_F(ReportTest, UploadedTextIsEscapedOnEveryPage) {
  // Besides tags, both quotes and an ampersand it contains "%1", the mark QString's arg() fills
  // in. It must come out unchanged, or page text put in later would land inside the address.
  const std::string email = R"(<script>alert(1)</script>"'&%1@escola.test)";
  const std::string matricula = R"re(<img src=x onerror="alert(2)">)re";
  const std::string id = upload(matricula, email, {{"ww_feitas", 1}});
  const std::string escapedEmail =
      "&lt;script&gt;alert(1)&lt;/script&gt;&quot;&#39;&amp;%1@escola.test";
  const std::string escapedNumber = "&lt;img src=x onerror=&quot;alert(2)&quot;&gt;";
  // An upload without an account is listed to the administrator on its own.
  for (const std::string& route : {std::string("/relatorio?situacao=sem-cadastro"), "/relatorio/aluno/" + id}) {
    SCOPED_TRACE(route);
    const HttpAnswer a = getWith(QString::fromStdString(route), bearer());
    ASSERT_EQ(a.status, 200);
    // Both halves are needed: the raw tag must be absent and the escaped text present, as a page
    // that dropped the address altogether would pass the first half alone.
    EXPECT_THAT(a.text(), Not(HasSubstr("<script")));
    EXPECT_THAT(a.text(), Not(HasSubstr("<img")));
    EXPECT_THAT(a.text(), HasSubstr(escapedEmail));
    EXPECT_THAT(a.text(), HasSubstr(escapedNumber));
  }
  // The school's own texts too: a name, a class and a branch.
  enrol("zeca", "<b onclick=x>Zeca</b>", "Kids \"1\" & <i>", "<u>SP</u>", "9");
  // The upload is what gives this student a row id and so a page of their own to check.
  const std::string zeca = upload("9", "zeca@partner.test", {{"ww_feitas", 1}});
  // The filter values are the percent-encoded branch and class from above. They have to match the
  // stored raw text, so escaping belongs to the output and not to what is stored.
  const std::string classPage = getWith("/relatorio?filial=%3Cu%3ESP%3C%2Fu%3E&turma=Kids%20%221%22%20%26%20%3Ci%3E",
                                        bearer()).text();
  for (const std::string& page : {classPage, getWith(QString::fromStdString("/relatorio/aluno/" + zeca), bearer()).text()}) {
    EXPECT_THAT(page, Not(HasSubstr("<b onclick")));
    EXPECT_THAT(page, Not(HasSubstr("<u>SP")));
    EXPECT_THAT(page, Not(HasSubstr("<i>")));
    EXPECT_THAT(page, HasSubstr("&lt;b onclick=x&gt;Zeca&lt;/b&gt;"));
  }
  // Checked on the class page, where the double quotes matter as well: left raw, they would end an
  // attribute that holds the class name.
  EXPECT_THAT(classPage, HasSubstr("Kids &quot;1&quot; &amp; &lt;i&gt;"));
}

}  // namespace
}  // namespace facets::service::testing
