// facets-school-admin on the service's own settings file and store, beside
// a running service: what it writes is what the service answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "admin.h"
#include "admin_run.h"
#include "core/pure/text.h"
#include "service_fixture.h"

namespace facets::service::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using nlohmann::json;

// Runs the admin tool in-process on the settings file and store of a running service, and reads
// the outcome back from the service's HTTP answers, the tool's own lists and exports, and the
// settings file. Students, branches and links are checked on the service as it runs, while new
// tokens are tried after service_ has been rebuilt from the rewritten settings. Refused commands
// are checked by exit status and message, and for students and branches also by the data being
// unchanged.
class AdminTest : public ServiceTest {
 protected:
  // An empty ini means the fixture's own settings file. The SQLite file is the fixture's in either
  // case.
  AdminRun admin(const QStringList& words, const QString& ini = {}) const {
    return runAdmin(words, ini.isEmpty() ? iniPath() : ini, sqliteFile());
  }
  AdminRun importCsv(const QByteArray& csv) const {
    // The file name matters: the refusal tests expect messages that begin with students.csv and a
    // line number.
    writeFile(path(QStringLiteral("students.csv")), csv);
    return admin({QStringLiteral("students"), QStringLiteral("import"), path(QStringLiteral("students.csv"))});
  }
  HttpAnswer checkUser(const std::string& matricula, const std::string& login) const {
    return post(kCheckUser, FormFields{{"myform_hash", kAccountToken},
                                       {"Matricula", matricula},
                                       {"Email", login + "@" + kDomain}});
  }
  // The account the service answers for, or a null when it refuses.
  json account(const std::string& matricula, const std::string& login) const {
    const HttpAnswer a = checkUser(matricula, login);
    EXPECT_EQ(a.status, 200);
    // A refusal has status 200 as well, so only its length of 25 characters tells it from an
    // account. The nullptr becomes a JSON null, which the callers test with is_null().
    if (text::length(a.text()) == 25) return nullptr;
    // With exceptions off, text that is not JSON gives a discarded value, which is neither null
    // nor an object, so neither kind of check passes by mistake.
    return json::parse(a.text(), nullptr, false);
  }
  json directory() const { return json::parse(get(QString::fromLatin1(kDirectory)).text(), nullptr, false); }
};

TEST_F(AdminTest, ImportedStudentsSignInAndAnotherImportUpdatesThem) {
  struct Case {
    const char* what;
    QByteArray csv;
  };
  // Both files hold the same two students, so one set of checks serves them. A full address and a
  // bare login in capitals both lead to rui.prado, the quoted comma stays within the name, and the
  // blank line is not counted. The byte order mark is a string literal of its own because the b of
  // branch would otherwise be read as part of the last hex escape.
  const Case cases[] = {
      {"commas", "login,matricula,full_name,course,branch\n"
                 "lia.mendes,5001,Lia Mendes,Kids 1,Moema\n"
                 "rui.prado@partner.test,5002,\"Rui, o Prado\",Teens 2,Barra\n"},
      // A spreadsheet set to Portuguese: ';', a byte order mark, CRLF, columns in another order.
      {"semicolons", "\xEF\xBB\xBF" "branch;full_name;login;course;matricula\r\n"
                     "Moema;Lia Mendes;lia.mendes;Kids 1;5001\r\n"
                     "\r\n"
                     "Barra;\"Rui, o Prado\";RUI.PRADO;Teens 2;5002\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh store; otherwise the second import would find both logins and report
    // 0 added, 2 updated.
    resetDatabase();
    start();
    const AdminRun r = importCsv(c.csv);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("2 students imported: 2 added, 0 updated"));
    const json lia = account("5001", "lia.mendes");
    ASSERT_TRUE(lia.is_object());
    EXPECT_EQ(lia.value("name", ""), "Lia");
    EXPECT_EQ(lia.value("full_name", ""), "Lia Mendes");
    EXPECT_EQ(lia.value("course_name", ""), "Kids 1");
    const json rui = account("5002", "rui.prado");
    ASSERT_TRUE(rui.is_object());
    EXPECT_EQ(rui.value("full_name", ""), "Rui, o Prado");
    // The short name is the full name up to its first space, so the comma stays with it.
    EXPECT_EQ(rui.value("name", ""), "Rui,");
    EXPECT_TRUE(account("5003", "lia.mendes").is_null());  // another student number
  }

  // The seeded accounts stay; a known login is updated, whatever its case.
  const AdminRun again = importCsv("login,matricula,full_name,course,branch,active\n"
                                   "Lia.Mendes,5001,Lia Mendes Costa,Kids 2,Moema,yes\n"
                                   "rui.prado,5002,Rui Prado,Teens 2,Barra,no\n");
  ASSERT_EQ(again.status, 0) << again.err;
  // The loop leaves the second case's students in the store, so both lines here meet a login that
  // exists in another case and count as updates.
  EXPECT_THAT(again.out, HasSubstr("2 students imported: 0 added, 2 updated"));
  EXPECT_EQ(account("5001", "lia.mendes").value("course_name", ""), "Kids 2");
  // An inactive account still gets an object, with an empty name. The default "?" makes a missing
  // name fail here instead of passing as empty.
  EXPECT_EQ(account("5002", "rui.prado").value("name", "?"), "");  // inactive
  EXPECT_EQ(account("1001", "ana.souza").value("name", ""), "Ana");

  const AdminRun list = admin({QStringLiteral("students"), QStringLiteral("list")});
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_THAT(list.out, HasSubstr("login,matricula,full_name,course,branch,active\n"));
  // An update keeps the login as it was first imported.
  EXPECT_THAT(list.out, HasSubstr("\nlia.mendes,5001,Lia Mendes Costa,Kids 2,Moema,yes\n"));
  // The capitals come from the semicolon file, the last case of the loop. Reordering the cases
  // would change the spelling expected here.
  EXPECT_THAT(list.out, HasSubstr("\nRUI.PRADO,5002,Rui Prado,Teens 2,Barra,no\n"));
  // A seeded account without a student number or branch is listed with those fields empty.
  EXPECT_THAT(list.out, HasSubstr("\nbia.lima,,Beatriz Lima,Teens 1,,yes\n"));
}

TEST_F(AdminTest, AFileWithAWrongLineImportsNothing) {
  struct Case {
    const char* what;
    QByteArray csv;
    const char* said;
  };
  const Case cases[] = {
      {"a column missing", "login,matricula,full_name,course\nlia.mendes,5001,Lia,Kids 1\n", "must name the columns"},
      {"an empty login", "login,matricula,full_name,course,branch\nlia.mendes,5001,Lia,K,M\n,5002,Rui,K,M\n",
       "students.csv:3: the login"},
      {"another domain", "login,matricula,full_name,course,branch\nlia.mendes,5001,Lia,K,M\nrui@gmail.com,5002,Rui,K,M\n",
       "students.csv:3: the login"},
      {"a login twice", "login,matricula,full_name,course,branch\nlia.mendes,5001,Lia,K,M\nLIA.MENDES,5002,Lia,K,M\n",
       "students.csv:3: LIA.MENDES is listed already on line 2"},
      {"no full name", "login,matricula,full_name,course,branch\nlia.mendes,5001,Lia,K,M\nrui.prado,5002,,K,M\n",
       "students.csv:3: the full name is empty"},
      {"a quote left open", "login,matricula,full_name,course,branch\nlia.mendes,5001,\"Lia,K,M\n", "not closed"},
      {"active neither yes nor no", "login,matricula,full_name,course,branch,active\nlia.mendes,5001,Lia,K,M,maybe\n",
       "students.csv:2: active must be yes or no"},
      {"not UTF-8", "login,matricula,full_name,course,branch\nlia.mendes,5001,Jo\xE3o,K,M\n", "not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AdminRun r = importCsv(c.csv);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr(c.said));
    // The store is not reset between cases, so lia.mendes must be missing after every file, not
    // just the first.
    EXPECT_TRUE(account("5001", "lia.mendes").is_null());
  }
}

TEST_F(AdminTest, BranchesAddedAndRemovedAreWhatTheDirectoryLists) {
  const auto branches = [&](QStringList words) {
    return admin(QStringList{QStringLiteral("branches")} + words);
  };
  // State, city and unit together identify a branch. The type does not, so adding the same place
  // again as Filial is refused, and remove takes only these three.
  const QStringList place = {QStringLiteral("PR"), QStringLiteral("Curitiba"), QStringLiteral("Batel")};
  const std::size_t before = directory().size();
  AdminRun r = branches(QStringList{QStringLiteral("add")} + place + QStringList{QStringLiteral("Franquia")});
  ASSERT_EQ(r.status, 0) << r.err;
  const json rows = directory();
  // Fatal, so that rows.back() below is read only when a row was added.
  ASSERT_EQ(rows.size(), before + 1);
  // A new branch goes to the end of the directory. Its four values fill the last four of nine
  // columns, and the first five stay empty.
  EXPECT_EQ(rows.back(), json::parse(R"(["", "", "", "", "", "PR", "Curitiba", "Batel", "Franquia"])"));
  EXPECT_THAT(branches({QStringLiteral("list")}).out, HasSubstr("PR,Curitiba,Batel,Franquia\n"));

  struct Refusal {
    const char* what;
    QStringList words;
    const char* said;
  };
  // The type must match in case, so filial is refused, and a unit of only a space counts as empty.
  // In the last case state and city match but the unit does not, and that is not enough to remove
  // anything.
  const Refusal refusals[] = {
      {"listed already", QStringList{QStringLiteral("add")} + place + QStringList{QStringLiteral("Filial")},
       "listed already"},
      {"an unknown type", {"add", "PR", "Londrina", "Centro", "filial"}, "Filial, ZUVO or Franquia"},
      {"an empty unit", {"add", "PR", "Londrina", " ", "Filial"}, "must not be empty"},
      {"no such branch", {"remove", "PR", "Curitiba", "Centro"}, "no branch PR / Curitiba / Centro"},
  };
  for (const Refusal& f : refusals) {
    SCOPED_TRACE(f.what);
    r = branches(f.words);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr(f.said));
  }
  // One count after the loop covers all four refusals: an extra or a lost row would show here.
  EXPECT_EQ(directory().size(), before + 1);

  r = branches(QStringList{QStringLiteral("remove")} + place);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(directory().size(), before);
  EXPECT_THAT(branches({QStringLiteral("list")}).out, Not(HasSubstr("Batel")));
  // The seeded rows, incomplete ones included, are untouched.
  EXPECT_EQ(directory(), json::parse(kDirectoryRows));
}

TEST_F(AdminTest, LinksSetAndRemovedAreWhatTheLinksDocumentHolds) {
  const auto links = [&](QStringList words) { return admin(QStringList{QStringLiteral("links")} + words); };
  // The links document is an array with the object of links as its first element. It is fetched on
  // each call, so every check sees the state after the latest command.
  const auto served = [&] { return json::parse(get(QString::fromLatin1(kLinks)).text()).at(0); };
  AdminRun r = links({QStringLiteral("set"), QStringLiteral("facets1-link2-email"),
                      QStringLiteral("/activity/checkpoint-2-12/?aluno=@VAR@")});
  ASSERT_EQ(r.status, 0) << r.err;
  // A link that starts with a slash is served with the service's own address in front, while the
  // tool lists it as it was entered. The @VAR@ mark passes through unchanged.
  EXPECT_EQ(served().value("facets1-link2-email", ""), base().toStdString() + "/activity/checkpoint-2-12/?aluno=@VAR@");
  EXPECT_THAT(links({QStringLiteral("list")}).out,
              HasSubstr("facets1-link2-email,/activity/checkpoint-2-12/?aluno=@VAR@\n"));

  r = links({QStringLiteral("remove"), QStringLiteral("facets1-link3-email")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(served().contains("facets1-link3-email"));
  // A removed link can be set again, so a known key need not have a stored value;
  // facets1-link9-email below is refused as unknown. A full address is served as it is, with
  // nothing put in front.
  r = links({QStringLiteral("set"), QStringLiteral("facets1-link3-email"), QStringLiteral("https://x.example/@VAR@")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(served().value("facets1-link3-email", ""), "https://x.example/@VAR@");

  r = links({QStringLiteral("set"), QStringLiteral("facets1-link9-email"), QStringLiteral("/x")});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("no link facets1-link9-email"));
  EXPECT_EQ(links({QStringLiteral("remove"), QStringLiteral("facets1-link3-email")}).status, 0);
  // The second removal finds nothing left to remove, and that is an error, not a silent success.
  EXPECT_EQ(links({QStringLiteral("remove"), QStringLiteral("facets1-link3-email")}).status, 1);
}

TEST_F(AdminTest, TokensAreCreatedInTheSettingsFileKeepingItsComments) {
  // A settings file apart from the service's own, with both app tokens present but empty and no
  // report section, so create has to fill two lines and add a third setting.
  const QString ini = path(QStringLiteral("config/fresh.ini"));
  writeFile(ini, QByteArray("; the school's settings\n[tokens]\n; the app's\naccount=\nemail_check=\n\n"
                            "[partner]\nmail_domain=") + kDomain + "\n");
  // The mode is set before the tool runs, to show below that rewriting the file keeps it.
  ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0640), 0);
  const AdminRun r = admin({QStringLiteral("tokens"), QStringLiteral("create")}, ini);
  ASSERT_EQ(r.status, 0) << r.err;
  const QSettings settings(ini, QSettings::IniFormat);
  const QString account = settings.value(QStringLiteral("tokens/account")).toString();
  const QString emailCheck = settings.value(QStringLiteral("tokens/email_check")).toString();
  const QString report = settings.value(QStringLiteral("report/admin_token")).toString();
  // The patterns are anchored at both ends, so they fix the length too: 12 characters here, then
  // 10 and 48.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{8}[0-9]{4}$")).match(account).hasMatch()) << account.toStdString();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{10}$")).match(emailCheck).hasMatch());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{48}$")).match(report).hasMatch());
  EXPECT_THAT(r.out, HasSubstr("account=" + account.toStdString() + "\nemail_check=" + emailCheck.toStdString()));
  EXPECT_THAT(r.out, HasSubstr(report.toStdString()));
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file is read as plain text because QSettings gives back only values, not comments, blank
  // lines or the order of lines.
  const std::string text = file.readAll().toStdString();
  EXPECT_THAT(text, HasSubstr("; the school's settings\n[tokens]\n; the app's\naccount=" + account.toStdString() +
                              "\nemail_check=" + emailCheck.toStdString() + "\n\n[partner]\n"));
  // The word struct is needed because stat is also the name of the function called below.
  struct stat mode {};
  ASSERT_EQ(::stat(QFile::encodeName(ini).constData(), &mode), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // read for the group.
  EXPECT_EQ(mode.st_mode & 0777, 0640u);

  // Nothing is replaced once set.
  const AdminRun second = admin({QStringLiteral("tokens"), QStringLiteral("create")}, ini);
  // A second create is no error even though it finds nothing to fill in.
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("tokens/account")).toString(), account);
}

TEST_F(AdminTest, ARotatedReportTokenEndsEveryReportSession) {
  // Starts with a known report token, so that the old one can be tried again after the rotation.
  start("[report]\nadmin_token=OldReportToken0123456789\n");
  const auto signIn = [&](const QByteArray& token) {
    return httpSend("POST", base() + "/relatorio/login", {}, "token=" + token);
  };
  const HttpAnswer signedIn = signIn("OldReportToken0123456789");
  const QByteArray cookie = signedIn.header("Set-Cookie").split(';')[0];
  ASSERT_TRUE(cookie.startsWith("facets_report=")) << signedIn.status;
  const auto report = [&] { return httpSend("GET", base() + "/relatorio", {{"Cookie", cookie}}).status; };
  // The session has to work first, or the 401 after the rotation would prove nothing.
  ASSERT_EQ(report(), 200);

  const AdminRun r = admin({QStringLiteral("tokens"), QStringLiteral("rotate"), QStringLiteral("report")});
  ASSERT_EQ(r.status, 0) << r.err;
  // The service has not been restarted yet, so the rotation itself ends the open session.
  EXPECT_EQ(report(), 401);
  const QString token = QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("report/admin_token")).toString();
  EXPECT_NE(token, QStringLiteral("OldReportToken0123456789"));
  EXPECT_THAT(r.out, HasSubstr(token.toStdString()));
  // The app's tokens are left alone.
  EXPECT_EQ(QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("tokens/account")).toString(),
            QLatin1String(kAccountToken));

  // Restarted on the file as it is now: the new token only.
  QString error;
  // Reads the file the tool has just rewritten, so the service built below knows only the new
  // token.
  const auto config = loadConfig(iniPath(), &error);
  ASSERT_TRUE(config) << error.toStdString();
  service_ = std::make_unique<SchoolService>(*config, sqliteFile());
  // Port 0 lets the system pick a free port, and a result of 0 means that listening failed.
  ASSERT_NE(service_->listen(QHostAddress::LocalHost, 0), 0);
  EXPECT_EQ(signIn("OldReportToken0123456789").status, 401);
  // The 14 characters are exactly the cookie's name and equals sign, so this checks that a session
  // was given without depending on its value.
  EXPECT_EQ(signIn(token.toUtf8()).header("Set-Cookie").left(14), "facets_report=");
}

TEST_F(AdminTest, RotatedAppTokensAreTheOnlyOnesTheServiceTakesAfterItsRestart) {
  const AdminRun r = admin({QStringLiteral("tokens"), QStringLiteral("rotate"), QStringLiteral("app")});
  ASSERT_EQ(r.status, 0) << r.err;
  const QSettings settings(iniPath(), QSettings::IniFormat);
  const std::string account = settings.value(QStringLiteral("tokens/account")).toString().toStdString();
  const std::string emailCheck = settings.value(QStringLiteral("tokens/email_check")).toString().toStdString();
  // The fixture's tokens are the old ones, so rotating app must change both of them.
  EXPECT_NE(account, kAccountToken);
  EXPECT_NE(emailCheck, kEmailToken);
  QString error;
  const auto config = loadConfig(iniPath(), &error);
  ASSERT_TRUE(config) << error.toStdString();
  stop();
  service_ = std::make_unique<SchoolService>(*config, sqliteFile());
  ASSERT_NE(service_->listen(QHostAddress::LocalHost, 0), 0);
  // The status alone is enough: a wrong token gives 403, whereas with a right one even a refused
  // e-mail is answered with 200.
  const auto novus = [&](const std::string& token) {
    return post(kCheckNovus, FormFields{{"myform_hash", token}, {"Email", std::string("ana.souza@") + kDomain}}).status;
  };
  EXPECT_EQ(novus(kEmailToken), 403);
  EXPECT_EQ(novus(emailCheck), 200);
}

TEST_F(AdminTest, ProgressIsExportedAsCsv) {
  // The login =cmd is there for the export, where a text that begins with an equals sign needs the
  // mark.
  ASSERT_EQ(importCsv("login,matricula,full_name,course,branch\n=cmd,7001,Eva Lopes,Kids 1,Moema\n"
                      "lia.mendes,7002,Lia Mendes,Kids 1,Moema\n")
                .status,
            0);
  // lia.mendes uploads first but is expected last, so the order of the export cannot come from the
  // order of the uploads.
  ASSERT_EQ(post(kSaveData, uploadForm("7002", std::string("lia.mendes@") + kDomain,
                                       counterValues({{"ww_feitas", 3}, {"mv_tempo_ab", 41}})))
                .status,
            200);
  ASSERT_EQ(post(kSaveData, uploadForm("7001", std::string("=cmd@") + kDomain, counterValues({{"ar_total", 2}})))
                .status,
            200);
  const AdminRun r = admin({QStringLiteral("progress"), QStringLiteral("export"), path(QStringLiteral("out.csv"))});
  ASSERT_EQ(r.status, 0) << r.err;
  QFile file(path(QStringLiteral("out.csv")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Skipping empty parts drops the piece after the final line break, which leaves the header and
  // one line for each of the two uploads.
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  // Three fixed columns come before the counters, so ww_feitas has index 3, the one read from
  // lia's line below.
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("matricula,email,uploaded_at,ww_feitas,ww_total,")));
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",mv_tempo_ab")));
  // By e-mail; a text a spreadsheet would run as a formula is marked as text.
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("7001,'=cmd@partner.test,"))) << lines[1].toStdString();
  // The 20 is the start of the year in uploaded_at, as the rest of the time changes with each run.
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("7002,lia.mendes@partner.test,20"))) << lines[2].toStdString();
  const QStringList lia = lines[2].split(u',');
  // Splitting at every comma is good enough here because no value holds one; equal counts show
  // that each counter has its column.
  ASSERT_EQ(lia.size(), lines[0].split(u',').size());
  EXPECT_EQ(lia[3], QStringLiteral("3"));
  EXPECT_EQ(lia.last(), QStringLiteral("41"));
}

TEST_F(AdminTest, AWrongCommandLineIsTheUsage) {
  struct Case {
    QStringList words;
    int status;
    const char* said;
  };
  // Status 2 means the command line was not understood. Once the group is known, the message shows
  // that group's own commands, so a bad links command brings up links remove KEY.
  const Case cases[] = {
      {{}, 2, "usage: facets-school-admin"},
      {{"pupils", "list"}, 2, "unknown group"},
      {{"branches", "add", "PR"}, 2, "branches add STATE CITY UNIT TYPE"},
      {{"links", "purge"}, 2, "links remove KEY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.join(u' ').toStdString());
    const AdminRun r = admin(c.words);
    EXPECT_EQ(r.status, c.status);
    EXPECT_THAT(r.err, HasSubstr(c.said));
  }
  // This command line is correct, so the unreadable settings file gives status 1 and not the
  // usage.
  const AdminRun missing = admin({QStringLiteral("students"), QStringLiteral("list")},
                                 path(QStringLiteral("no-such.ini")));
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("cannot read the settings file"));
  // Help that was asked for goes to the normal output with status 0, while the usage after a
  // mistake goes to the error output.
  const AdminRun help = admin({QStringLiteral("--help")});
  EXPECT_EQ(help.status, 0);
  for (const char* group : {"students import", "branches add", "links set", "tokens rotate", "progress export",
                            "schema upgrade"})
    EXPECT_THAT(help.out, HasSubstr(group));
}

}  // namespace
}  // namespace facets::service::testing
