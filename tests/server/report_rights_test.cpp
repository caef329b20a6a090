// What each reader of the teacher report sees: the administrator every
// student; a teacher only the branches and classes given to them, through
// the list and its filters, the filters' choices, a student's page and the
// export alike. Two branches have a class of the same name.
#include <gmock/gmock.h>

#include <QUrlQuery>
#include <set>

#include "report_fixture.h"

namespace facets::service::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Logins = std::set<std::string>;

// The login is also the key into `ids` and the name part of the upload's address, so it has to be
// unique.
struct Enrolled {
  const char* login;
  const char* fullName;
  const char* course;
  const char* branch;
};

// Davi's class has the same name as Alice's and Bruno's but is in another branch, so a rule that
// looked at the class name alone would show him to their teacher. "LI" occurs in two of the
// students, which gives the name filter more than one hit to cut down.
constexpr Enrolled kStudents[] = {
    {"alice", "Alice Prado", "Kids 1", "SP0001"},
    {"bruno", "Bruno Dias", "Kids 1", "SP0001"},
    {"carla", "Carla Mota", "Kids 2", "SP0001"},
    {"davi", "Davi Rocha", "Kids 1", "RJ0002"},
    {"elisa", "Elisa Nunes", "Teens 1", "RJ0002"},
};

class ReportRightsTest : public ReportTestBase {
 protected:
  void SetUp() override {
    ReportTestBase::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // asked for here before a service that may not run is used.
    if (IsSkipped() || HasFatalFailure()) return;
    int n = 0;
    for (const Enrolled& s : kStudents) {
      // Gives 7001 to 7005 in the order of the table. The same number goes to the account and to
      // the upload, which ties the two together.
      const std::string matricula = std::to_string(7001 + n++);
      enrol(s.login, s.fullName, s.course, s.branch, matricula);
      // The row id is kept because a student's page is addressed by it, not by the login. Every
      // student uploads, so the filter for those who started still gives all five.
      ids[s.login] = upload(matricula, std::string(s.login) + "@partner.test", {{"ww_feitas", 1}, {"mv_tempo_a", 60}});
    }
    // An upload of no account: the administrator's alone.
    ids["stranger"] = upload("9999", "stranger@escola.test", {{"ww_feitas", 2}});
  }

  // The list's logins for `route`, read as `who`.
  Logins listed(const QString& route, const HeaderList& who) const {
    const HttpAnswer a = getWith(route, who);
    EXPECT_EQ(a.status, 200) << route.toStdString();
    const auto logins = listedLogins(a.text());
    // As a set, the result says who is listed but not in what order or how often.
    return {logins.begin(), logins.end()};
  }

  // The export's status and the logins of its lines (the second field).
  std::pair<int, Logins> exported(const char* branch, const char* course, const HeaderList& who) const {
    // The query is built and encoded by Qt because the class names contain a space.
    QUrlQuery q;
    q.addQueryItem("filial", branch);
    q.addQueryItem("turma", course);
    const HttpAnswer a = getWith("/relatorio/exportar.csv?" + q.toString(QUrl::FullyEncoded), who);
    Logins logins;
    // A refused export gives its status and no logins, so a caller can compare both in one pair.
    if (a.status != 200) return {a.status, logins};
    const QList<QByteArray> lines = a.body.split('\n');
    // Starts at 1 to pass over the heading line. The piece after the last line break has no second
    // field and is left out by the size check.
    for (qsizetype i = 1; i < lines.size(); ++i)
      if (const QList<QByteArray> f = lines[i].split(';'); f.size() > 1) logins.insert(f[1].toStdString());
    return {a.status, logins};
  }

  // Nothing of the students outside `visible` ("*": all) anywhere in `body`:
  // names, logins, and their branch when none of it is visible and `route`
  // does not name it.
  void expectNothingOfOthers(const std::string& body, const Logins& visible, const std::string& route) const {
    SCOPED_TRACE(route);
    if (visible.contains("*")) return;
    // A branch counts as visible as soon as one of its students is. The teacher of SP0001/Kids 1
    // may therefore see "SP0001" on a page, but not Carla's name.
    std::set<std::string> visibleBranches;
    for (const Enrolled& s : kStudents)
      if (visible.contains(s.login)) visibleBranches.insert(s.branch);
    for (const Enrolled& s : kStudents) {
      if (visible.contains(s.login)) continue;
      EXPECT_THAT(body, Not(HasSubstr(s.fullName)));
      // The login is looked for only as the whole text of an element, so the same letters inside
      // an attribute or a longer word do not count.
      EXPECT_THAT(body, Not(HasSubstr(std::string(">") + s.login + "<")));
      // A page may repeat the branch its own address asked for. The text "student page" passed as
      // a route names no branch, so there the check has no such exception.
      if (!visibleBranches.contains(s.branch) && route.find(s.branch) == std::string::npos) {
        EXPECT_THAT(body, Not(HasSubstr(s.branch)));
      }
    }
    if (!visible.contains("stranger")) {
      EXPECT_THAT(body, Not(HasSubstr("stranger")));
    }
  }

  std::map<std::string, std::string> ids;  // login: the upload's row id
};

TEST_F(ReportRightsTest, EachReaderSeesTheirBranchesAndClassesThroughEveryPageAndTheExport) {
  struct Reader {
    const char* who;
    HeaderList headers;
    Logins visible;  // of kStudents, and "stranger" for the upload without an account
  };
  // With the last argument true a teacher sees everything even without scopes; with it false, an
  // empty list of scopes means no student at all.
  const auto session = [&](const char* login, std::vector<TeacherScope> scopes, bool admin = false) {
    return HeaderList{{"Cookie", teacherSession(login, scopes, admin)}};
  };
  const Logins everyone = {"alice", "bruno", "carla", "davi", "elisa"};
  // The pair of branch and class is what counts: the teacher of SP0001/Kids 1 gets Alice and Bruno
  // but not Davi, who is in the Kids 1 of RJ0002.
  const std::vector<Reader> readers = {
      {"administrator token", bearer(), {"alice", "bruno", "carla", "davi", "elisa", "stranger"}},
      {"teacher of every branch", session("coord", {}, true), {"alice", "bruno", "carla", "davi", "elisa", "stranger"}},
      {"teacher of branch SP0001", session("prof.sp", {{"SP0001", ""}}), {"alice", "bruno", "carla"}},
      {"teacher of SP0001/Kids 1", session("prof.k1", {{"SP0001", "Kids 1"}}), {"alice", "bruno"}},
      {"teacher of SP0001/Kids 2 and RJ0002/Teens 1",
       session("prof.mix", {{"SP0001", "Kids 2"}, {"RJ0002", "Teens 1"}}),
       {"carla", "elisa"}},
      {"teacher of no class", session("prof.none", {}), {}},
      {"teacher of a branch with no student", session("prof.mg", {{"MG0003", ""}}), {}},
  };
  // Each list address and the students it would give a reader who sees all.
  const std::vector<std::pair<QString, Logins>> lists = {
      {"/relatorio", everyone},
      {"/relatorio?filial=RJ0002", {"davi", "elisa"}},
      {"/relatorio?filial=RJ0002&turma=Kids%201", {"davi"}},
      {"/relatorio?filial=SP0001&turma=Kids%201", {"alice", "bruno"}},
      {"/relatorio?turma=Kids%201", {"alice", "bruno", "davi"}},
      {"/relatorio?nome=davi", {"davi"}},
      {"/relatorio?nome=LI", {"alice", "elisa"}},
      {"/relatorio?situacao=comecou&sort=semana&dir=desc", everyone},
      {"/relatorio?pagina=2", {}},
  };
  // Each of these classes has at least one student, so an empty export below can only come from
  // the reader's rights.
  const std::vector<std::pair<const char*, const char*>> classes = {
      {"SP0001", "Kids 1"}, {"SP0001", "Kids 2"}, {"RJ0002", "Kids 1"}, {"RJ0002", "Teens 1"}};

  for (const Reader& r : readers) {
    SCOPED_TRACE(r.who);
    // Only readers with full rights have "stranger" among their visible names, so that entry
    // doubles as the mark for them.
    const bool all = r.visible.contains("stranger");
    for (const auto& [route, given] : lists) {
      SCOPED_TRACE(route.toStdString());
      // What a filter gives is cut down to what the reader may see. For the teacher of Kids 2 and
      // Teens 1, "turma=Kids 1" would give three students and leaves none, yet the list still
      // answers 200 and is merely empty.
      Logins expected;
      for (const std::string& login : given)
        if (r.visible.contains(login)) expected.insert(login);
      Logins got = listed(route, r.headers);
      // The school's seeded accounts (no branch) are the administrator's too.
      if (all) std::erase_if(got, [&](const std::string& l) { return !everyone.contains(l); });
      EXPECT_EQ(got, expected);
      expectNothingOfOthers(getWith(route, r.headers).text(), all ? Logins{"*", "stranger"} : r.visible,
                            route.toStdString());
    }
    // The upload without an account only on the administrator's own filter.
    const std::string unenrolled = getWith("/relatorio?situacao=sem-cadastro", r.headers).text();
    // Compared with `all` rather than only checked for absence, so it fails as well when the
    // administrator misses the upload.
    EXPECT_EQ(unenrolled.find("stranger@escola.test") != std::string::npos, all);

    for (const Enrolled& s : kStudents) {
      SCOPED_TRACE(s.login);
      const HttpAnswer page = getWith(QString::fromStdString("/relatorio/aluno/" + ids[s.login]), r.headers);
      // A student outside the reader's classes gets the same 404 as an id that does not exist, so
      // the answer does not tell that the student is there.
      EXPECT_EQ(page.status, r.visible.contains(s.login) ? 200 : 404);
      if (page.status != 200) expectNothingOfOthers(page.text(), r.visible, "student page");
    }
    EXPECT_EQ(getWith(QString::fromStdString("/relatorio/aluno/" + ids["stranger"]), r.headers).status,
              all ? 200 : 404);

    for (const auto& [branch, course] : classes) {
      SCOPED_TRACE(std::string(branch) + "/" + course);
      Logins members;
      // The fields are C strings; turning them into std::string compares the text, where == on the
      // pointers would compare addresses.
      for (const Enrolled& s : kStudents)
        if (s.branch == std::string(branch) && s.course == std::string(course)) members.insert(s.login);
      Logins mine;
      for (const std::string& m : members)
        if (r.visible.contains(m)) mine.insert(m);
      const auto got = exported(branch, course, r.headers);
      // An export with no visible student is 404, not a file with just its heading. Where some are
      // visible, the file must hold exactly those.
      EXPECT_EQ(got, (std::pair<int, Logins>(mine.empty() ? 404 : 200, mine)));
    }
  }
}

TEST_F(ReportRightsTest, RightsFollowTheTeachersScopesAtOnceAndEndWithTheAccount) {
  // The same cookie is used to the end without another login, so each change of result below comes
  // from the stored rights and not from a new session.
  const QByteArray cookie = teacherSession("prof.k1", {{"SP0001", "Kids 1"}});
  const HeaderList who = {{"Cookie", cookie}};
  EXPECT_EQ(listed("/relatorio", who), (Logins{"alice", "bruno"}));

  auto store = openOwnStore();
  // Made through a store of the test's own while the service runs, so the service must read the
  // scopes anew. The login matches in capitals too, and the new scopes replace the old ones: Alice
  // is gone, not joined by Davi.
  ASSERT_TRUE(store->setTeacherScopes("PROF.K1", false, {{"RJ0002", ""}}));
  EXPECT_EQ(listed("/relatorio", who), (Logins{"davi", "elisa"}));
  EXPECT_EQ(getWith(QString::fromStdString("/relatorio/aluno/" + ids["alice"]), who).status, 404);
  EXPECT_EQ(getWith(QString::fromStdString("/relatorio/aluno/" + ids["davi"]), who).status, 200);

  ASSERT_TRUE(store->removeTeacher("prof.k1"));
  store->releaseThread();
  for (const QString& route : {QString("/relatorio"), QString::fromStdString("/relatorio/aluno/" + ids["davi"]),
                               QString("/relatorio/exportar.csv?filial=RJ0002&turma=Kids%201")}) {
    SCOPED_TRACE(route.toStdString());
    const HttpAnswer a = getWith(route, who);
    // Without the account the session itself is over, so the answer is 401 and the login form,
    // where a teacher who merely lacks the class would get 404.
    EXPECT_EQ(a.status, 401);
    EXPECT_THAT(a.text(), Not(HasSubstr("Davi")));
  }
  // The login form must refuse the removed account as well, so no new session can be started.
  EXPECT_EQ(loginWith(form({{"usuario", "prof.k1"}, {"senha", "senha-de-prof.k1"}})).status, 401);
}

}  // namespace
}  // namespace facets::service::testing
