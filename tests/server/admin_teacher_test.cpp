// facets-school-admin's teacher commands beside a running service: the
// password it shows is the one the report's login takes, the scopes are what
// the teacher sees, and a new password or a removal ends what came before.
#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <set>

#include "admin_run.h"
#include "report_fixture.h"

namespace facets::service::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Runs the admin tool's teacher commands in-process on the settings and store that a live service
// is using, then asks that service over HTTP what has changed. A check goes from the command's
// exit status and printed text, through the password picked out of that text, to a sign-in, a
// session cookie and the student logins on the report page. SetUp enrols three students whose
// branches and classes overlap, so that a branch scope and a class scope give different lists.
class AdminTeacherTest : public ReportTestBase {
 protected:
  void SetUp() override {
    ReportTestBase::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check enrolment would go on with a fixture that never came up.
    if (IsSkipped() || HasFatalFailure()) return;
    // alice and carla share a branch, alice and davi share a class name. SP0001 must therefore
    // give alice and carla, and SP0001/Kids 1 alice alone; matching on the class name only would
    // let davi in.
    enrol("alice", "Alice Prado", "Kids 1", "SP0001", "7001");
    enrol("carla", "Carla Mota", "Kids 2", "SP0001", "7002");
    enrol("davi", "Davi Rocha", "Kids 1", "RJ0002", "7003");
  }

  AdminRun teacher(const QStringList& words) const {
    return runAdmin(QStringList{QStringLiteral("teacher")} + words, iniPath(), sqliteFile());
  }
  // The password a command showed.
  static std::string shownPassword(const AdminRun& r) {
    // Output without such a line gives an empty string, not a failure, so it is up to the caller
    // to notice it.
    const auto m = QRegularExpression(R"(Password of \S+: (\S+)\n)").match(QString::fromStdString(r.out));
    return m.hasMatch() ? m.captured(1).toStdString() : std::string();
  }
  HttpAnswer signIn(const std::string& login, const std::string& password) const {
    return loginWith(form({{"usuario", login}, {"senha", password}}));
  }
  HeaderList sessionOf(const std::string& login, const std::string& password) const {
    // Only the part before the first ';' goes back as the cookie, as the rest is attributes meant
    // for the browser. The check is not fatal because ASSERT cannot be used in a function that
    // returns a value.
    const HttpAnswer in = signIn(login, password);
    EXPECT_EQ(in.status, 303) << in.text();
    return {{"Cookie", in.header("Set-Cookie").split(';')[0]}};
  }
  std::set<std::string> listed(const HeaderList& who) const {
    const HttpAnswer a = getWith("/relatorio", who);
    EXPECT_EQ(a.status, 200);
    // The set drops order and repeats, so the checks compare only who is listed.
    const auto logins = listedLogins(a.text());
    return {logins.begin(), logins.end()};
  }
};

TEST_F(AdminTeacherTest, AddedTeacherSignsInWithTheShownPasswordAndSeesTheirScopes) {
  // The capitals, the double space in the name and the repeated scope are deliberate; the list at
  // the end shows what becomes of each.
  const AdminRun added = teacher({"add", "Prof.Ana", "Ana  Teixeira", "SP0001/Kids 1", "RJ0002", "SP0001/Kids 1"});
  ASSERT_EQ(added.status, 0) << added.err;
  const std::string password = shownPassword(added);
  // This must stop the test, as substr(1) below throws on an empty password.
  ASSERT_EQ(password.size(), 16u) << added.out;
  EXPECT_THAT(added.out, HasSubstr("seeing SP0001/Kids 1 RJ0002"));

  // Only the hash is kept: Argon2id, salted (two teachers with one password differ).
  std::vector<std::string> hashes;
  withDatabase([&](QSqlDatabase& db) {
    QSqlQuery q(db);
    // A failure here leaves only the lambda; hashes then stays empty and the size check ends the
    // test before hashes[0] is read.
    ASSERT_TRUE(q.exec("SELECT password_hash FROM teachers"));
    while (q.next()) hashes.push_back(q.value(0).toString().toStdString());
  });
  ASSERT_EQ(hashes.size(), 1u);
  EXPECT_THAT(hashes[0], StartsWith("$argon2id$"));
  EXPECT_THAT(hashes[0], Not(HasSubstr(password)));

  // The login matches in either case, while the password must match exactly: one character less or
  // one more gives 401.
  for (const auto& [login, pass, status] : std::vector<std::tuple<std::string, std::string, int>>{
           {"prof.ana", password, 303},
           {"PROF.ANA", password, 303},
           {"prof.ana", password.substr(1), 401},
           {"prof.ana", password + "x", 401},
           {"prof.ana", "", 401},
           {"prof.bia", password, 401},
           {"", password, 401}}) {
    SCOPED_TRACE(login + " / " + pass);
    EXPECT_EQ(signIn(login, pass).status, status);
  }
  // carla is in SP0001 too, but in Kids 2, so the class scope keeps her out.
  EXPECT_EQ(listed(sessionOf("prof.ana", password)), (std::set<std::string>{"alice", "davi"}));

  const AdminRun list = teacher({"list"});
  ASSERT_EQ(list.status, 0) << list.err;
  // The login stays as typed, the name has one space, and the repeated scope is gone, with RJ0002
  // now first.
  EXPECT_EQ(list.out, "login,full_name,scopes\nProf.Ana,Ana Teixeira,RJ0002 SP0001/Kids 1\n");
}

TEST_F(AdminTeacherTest, WrongCommandsChangeNothing) {
  ASSERT_EQ(teacher({"add", "prof.ana", "Ana", "SP0001"}).status, 0);
  struct Case {
    QStringList words;
    int status;
    const char* message;
  };
  // Status 2 goes with a command line of the wrong shape, status 1 with a well-formed command that
  // is refused.
  const std::vector<Case> cases = {
      {{"add", "PROF.ANA", "Outra Ana", "RJ0002"}, 1, "the login PROF.ANA is taken"},
      {{"add", "prof bia", "Bia", "RJ0002"}, 1, "a login has no spaces"},
      {{"add", "prof.bia", "Bia", "/Kids 1"}, 1, "\"/Kids 1\" is no scope"},
      {{"add", "prof.bia", "Bia", "RJ0002/"}, 1, "\"RJ0002/\" is no scope"},
      {{"add", "prof.bia", "Bia", "*", "RJ0002"}, 1, "* gives every branch"},
      {{"add", "prof.bia"}, 2, "usage"},
      {{"password", "prof.bia"}, 1, "no teacher has the login prof.bia"},
      {{"scopes", "prof.bia", "RJ0002"}, 1, "no teacher has the login prof.bia"},
      {{"scopes", "prof.ana", "RJ0002/"}, 1, "is no scope"},
      {{"remove", "prof.bia"}, 1, "no teacher has the login prof.bia"},
      {{"remove"}, 2, "usage"},
      {{"promote", "prof.ana"}, 2, "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.join(' ').toStdString());
    const AdminRun r = teacher(c.words);
    EXPECT_EQ(r.status, c.status);
    EXPECT_THAT(r.err, HasSubstr(c.message));
  }
  // Comparing the whole list catches both a stray prof.bia and a changed scope of prof.ana.
  EXPECT_EQ(teacher({"list"}).out, "login,full_name,scopes\nprof.ana,Ana,SP0001\n");
}

TEST_F(AdminTeacherTest, NewScopesApplyAtOnceAndANewPasswordOrRemovalEndsTheSessions) {
  const AdminRun added = teacher({"add", "prof.ana", "Ana", "SP0001"});
  const std::string first = shownPassword(added);
  const HeaderList session = sessionOf("prof.ana", first);
  EXPECT_EQ(listed(session), (std::set<std::string>{"alice", "carla"}));

  struct Step {
    QStringList scopes;
    std::set<std::string> sees;
    const char* said;
  };
  // All steps use the session opened before them, so no new sign-in is needed. Scopes replace the
  // earlier ones: after * the third step sees carla alone. A branch without students is reported
  // but accepted, and no scope words at all take everything away.
  for (const Step& s : std::vector<Step>{{{"RJ0002/Kids 1"}, {"davi"}, "now sees RJ0002/Kids 1"},
                                         {{"*"}, {"alice", "carla", "davi"}, "now sees *"},
                                         {{"MG0003", "SP0001/Kids 2"}, {"carla"}, "no student is enrolled in MG0003"},
                                         {{}, {}, "now sees no branch or class."}}) {
    SCOPED_TRACE(s.scopes.join(' ').toStdString());
    const AdminRun r = teacher(QStringList{"scopes", "prof.ana"} + s.scopes);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr(s.said));
    // The filter below drops logins with a dot, so the students enrolled in SetUp must not have
    // one.
    std::set<std::string> got = listed(session);
    // Every branch includes the seeded accounts, which have none.
    std::erase_if(got, [](const std::string& l) { return l.find('.') != std::string::npos; });
    EXPECT_EQ(got, s.sees);
  }

  const AdminRun renewed = teacher({"password", "prof.ana"});
  ASSERT_EQ(renewed.status, 0) << renewed.err;
  const std::string second = shownPassword(renewed);
  // An empty string would also differ from the first password, so it is ruled out first.
  ASSERT_FALSE(second.empty());
  EXPECT_NE(second, first);
  EXPECT_EQ(getWith("/relatorio", session).status, 401);
  EXPECT_EQ(signIn("prof.ana", first).status, 401);
  const HeaderList later = sessionOf("prof.ana", second);
  // The 200 here shows that the 401 after the removal comes from the removal.
  EXPECT_EQ(getWith("/relatorio", later).status, 200);

  ASSERT_EQ(teacher({"remove", "PROF.ANA"}).status, 0);
  EXPECT_EQ(getWith("/relatorio", later).status, 401);
  EXPECT_EQ(signIn("prof.ana", second).status, 401);
  EXPECT_EQ(teacher({"list"}).out, "login,full_name,scopes\n");
  // The login is free again.
  EXPECT_EQ(teacher({"add", "prof.ana", "Ana", "RJ0002"}).status, 0);
}

}  // namespace
}  // namespace facets::service::testing
