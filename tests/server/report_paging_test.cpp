// The report's list at more than a page: pages of at most 100 students that
// together give each student once, in every order, and the filters by
// branch, class, name and situation done before the paging.
#include <gmock/gmock.h>

#include <QUrlQuery>
#include <set>

#include "report_fixture.h"

namespace facets::service::testing {
namespace {

using ::testing::HasSubstr;

struct Class {
  const char* branch;
  const char* course;
  int size;
};
constexpr Class kClasses[] = {{"SP0001", "Kids 1", 120}, {"SP0001", "Kids 2", 80}, {"RJ0002", "Teens 1", 50}};
constexpr int kEnrolled = 250;
constexpr int kSeeded = 3;  // the fixture's own accounts

class ReportPagingTest : public ReportTestBase {
 protected:
  void SetUp() override {
    ReportTestBase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::vector<Student> students;
    int n = 0;
    for (const Class& c : kClasses) {
      for (int i = 0; i < c.size; ++i, ++n) {
        char login[16], name[32];
        std::snprintf(login, sizeof login, "s%03d", n);
        // Names in another order than the logins.
        std::snprintf(name, sizeof name, "Aluno %03d", (n * 37) % kEnrolled);
        students.push_back({Account{login, std::to_string(10000 + n), "Aluno", name, c.course, true}, c.branch});
      }
    }
    // Names with LIKE's wildcards in them.
    students[0].account.fullName = "Ana_Maria Lopes";
    students[1].account.fullName = "AnaXMaria Lopes";
    students[2].account.fullName = "100% Silva";
    students[3].account.fullName = "1000 Silva";
    enrolAll(students);
    // Every third student has uploaded, with a time that ties in groups of five.
    for (int i = 0; i < kEnrolled; i += 3) {
      char login[16];
      std::snprintf(login, sizeof login, "s%03d", i);
      upload(std::to_string(10000 + i), std::string(login) + "@partner.test", {{"mv_tempo_a", 60 * (i % 5 + 1)}});
      ++started;
    }
  }

  struct Page {
    std::vector<std::string> logins;
    std::string text;
  };
  Page page(const QString& route, const HeaderList& who = bearer()) const {
    const HttpAnswer a = getWith(route, who);
    EXPECT_EQ(a.status, 200) << route.toStdString();
    return {listedLogins(a.text()), a.text()};
  }
  // Every page of `route` followed by its "next" links, the logins in order.
  std::vector<std::string> allPages(QString route, const HeaderList& who = bearer(), int* pages = nullptr) const {
    std::vector<std::string> out;
    int count = 0;
    for (;;) {
      const Page p = page(route, who);
      ++count;
      EXPECT_LE(p.logins.size(), 100u);
      out.insert(out.end(), p.logins.begin(), p.logins.end());
      const auto next = matches(p.text, R"re(<a rel="next" href="([^"]*)")re");
      if (next.empty() || count > 10) break;
      route = QString::fromStdString(next[0]).replace("&amp;", "&");
    }
    if (pages) *pages = count;
    return out;
  }

  int started = 0;
};

TEST_F(ReportPagingTest, PagesGiveEveryStudentOnceInEveryOrder) {
  int pages = 0;
  const std::vector<std::string> byName = allPages("/relatorio", bearer(), &pages);
  EXPECT_EQ(pages, 3);
  ASSERT_EQ(byName.size(), static_cast<std::size_t>(kEnrolled + kSeeded));
  EXPECT_EQ(std::set<std::string>(byName.begin(), byName.end()).size(), byName.size());
  const Page first = page("/relatorio");
  EXPECT_EQ(first.logins.size(), 100u);
  EXPECT_THAT(first.text, HasSubstr("Página 1 de 3"));
  EXPECT_THAT(first.text, HasSubstr("253 alunos"));
  EXPECT_THAT(first.text, ::testing::Not(HasSubstr("rel=\"prev\"")));
  const Page last = page("/relatorio?pagina=3");
  EXPECT_EQ(last.logins.size(), 53u);
  EXPECT_THAT(last.text, HasSubstr("Página 3 de 3"));
  EXPECT_THAT(last.text, ::testing::Not(HasSubstr("rel=\"next\"")));
  EXPECT_TRUE(page("/relatorio?pagina=4").logins.empty());
  for (const char* odd : {"0", "-1", "abc", "1e3", ""}) {
    SCOPED_TRACE(odd);
    EXPECT_EQ(page(QString("/relatorio?pagina=") + odd).logins, first.logins);
  }

  // Orders with many ties (the times, the classes) page without repeating
  // or losing anyone, both ways.
  for (const char* sort : {"semana", "turma", "unidade", "envio", "cartoes", "matricula"}) {
    for (const char* dir : {"asc", "desc"}) {
      SCOPED_TRACE(std::string(sort) + " " + dir);
      const auto all = allPages(QString("/relatorio?sort=%1&dir=%2").arg(sort, dir));
      EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), std::set<std::string>(byName.begin(), byName.end()));
      EXPECT_EQ(all.size(), byName.size());
    }
  }
}

TEST_F(ReportPagingTest, FiltersComeBeforeThePagesAndTheirCounts) {
  struct Case {
    const char* what;
    QString query;
    std::size_t students;
    int pages;
  };
  const int notStartedKids1 = 120 - 40;  // s000..s119: every third started
  const std::vector<Case> cases = {
      {"a branch", "filial=SP0001", 200, 2},
      {"a class", "filial=SP0001&turma=Kids%201", 120, 2},
      {"a class as the filters' form sends it", "filial=SP0001&turma=Kids+1&nome=&situacao=", 120, 2},
      {"a class of few", "filial=RJ0002&turma=Teens%201", 50, 1},
      // One of the fixture's own accounts is in a "Kids 2" of no branch.
      {"a class name in every branch", "turma=Kids%202", 81, 1},
      {"who started", "situacao=comecou", static_cast<std::size_t>(started), 1},
      {"who has not started, of a class", "filial=SP0001&turma=Kids%201&situacao=nao-comecou",
       static_cast<std::size_t>(notStartedKids1), 1},
      {"part of a name, any case", "nome=aLUNO%2001", 10, 1},
      {"a login", "nome=s24", 10, 1},
      {"an underscore is itself", "nome=ana_m", 1, 1},
      {"a percent sign is itself", "nome=100%25", 1, 1},
      {"a name's spaces as '+'", "nome=aluno+01", 10, 1},
      {"a branch and a name", "filial=RJ0002&nome=aluno%2001", 3, 1},
      {"a branch that has no one", "filial=MG0003", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int pages = 0;
    const auto all = allPages("/relatorio?" + c.query, bearer(), &pages);
    EXPECT_EQ(all.size(), c.students);
    EXPECT_EQ(pages, c.pages);
    const auto subtitle = matches(page("/relatorio?" + c.query).text, "</h1><p>(.*?)</p>");
    ASSERT_EQ(subtitle.size(), 1u);
    EXPECT_THAT(subtitle[0], ::testing::EndsWith(c.students == 1 ? std::string("1 aluno")
                                                                 : std::to_string(c.students) + " alunos"));
  }
  // A class's totals count the whole class, not the page.
  EXPECT_THAT(page("/relatorio?filial=SP0001&turma=Kids%201&pagina=2").text,
              HasSubstr("Total da turma: 120 alunos"));

  // A teacher's filters and pages are within their classes.
  const HeaderList teacher = {{"Cookie", teacherSession("prof.sp2", {{"SP0001", "Kids 2"}, {"RJ0002", ""}})}};
  int pages = 0;
  EXPECT_EQ(allPages("/relatorio", teacher, &pages).size(), 130u);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(allPages("/relatorio?filial=SP0001", teacher).size(), 80u);
  EXPECT_EQ(allPages("/relatorio?filial=SP0001&turma=Kids%201", teacher).size(), 0u);
}

}  // namespace
}  // namespace facets::service::testing
