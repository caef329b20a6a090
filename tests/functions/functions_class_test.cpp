/*
 * Runs the settings screen's FunctionsClass component against profile files in the test's data
 * folder, and checks the message box that reports a failed save. Each test sets the shared
 * appState(), calls the component, then looks at the state, the bytes on disk or the captured log.
 * The file is chosen from the student number or email in that state, so these are set before the
 * call. A screen asked for through Save opens on a later frame. Reopening the settings screen
 * makes a new component, so f is fetched again afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "accounts/profile_files.h"
#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "support/app_fixture.h"
#include "support/file_faults.h"

namespace facets::testing {
namespace {

// The settings screen carries a screen services object and its message box.
class FunctionsClassTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    open(QStringLiteral("settings"));
    f = stage->current()->component<FunctionsClass>();
    ASSERT_TRUE(f);
  }
  QByteArray bytes(const QString& name) {
    // A file that cannot be opened gives an empty array, just as an empty file does, so only a
    // comparison with non-empty content proves that the file is there.
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  FunctionsClass* f = nullptr;
};

TEST_F(FunctionsClassTest, SaveNamesTheFileByTheEmailAndThenLoadsTheScreen) {
  appState().email = "ana@example.com";
  appState().mv_tempo[3] = 42;
  f->Save(QStringLiteral("menu"));
  EXPECT_EQ(screen(), QStringLiteral("settings"));  // loads at the end of the frame
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  const QByteArray stored = bytes(QStringLiteral("userinfo_ana@example.com.dat"));
  const auto record = readProfile(std::string_view(stored.constData(), std::size_t(stored.size())));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->mv_tempo[3], 42);
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>TENHO EMAIL: ana@example.com")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>=====================================")));
}

// The email is emptied between Load and Save, so the save must still go to the file with the
// number. At the end the state is wiped and only the number put back: the 2 can then come only
// from that file, which started out as a default profile.
TEST_F(FunctionsClassTest, SaveWithAnEmptySceneStaysAndKeepsTheLastIdentifier) {
  appState().matricula = "20231234";
  writeProfileFile(path(QStringLiteral("userinfo_20231234.dat")), DataModel());
  f->Load();
  appState().email = "";
  appState().ww_feitas = 2;
  f->Save(QString());
  frame();
  EXPECT_EQ(screen(), QStringLiteral("settings"));
  DataModel check;
  appState() = DataModel();
  appState().matricula = "20231234";
  f->Load();
  EXPECT_EQ(appState().ww_feitas, 2);
}

// Without a student nothing is written, and no file an older version left
// for children without one ("", "NULL") is read or changed.
TEST_F(FunctionsClassTest, WithoutAStudentNothingIsSavedOrLoaded) {
  DataModel shared;
  shared.mv_feitas = 7;
  shared.PlayerCards_Array = R"([{"id":1,"texto":"someone else's"}])";
  writeProfileFile(path(QStringLiteral("userinfo_.dat")), shared);
  writeProfileFile(path(QStringLiteral("userinfo_NULL.dat")), shared);
  const QByteArray empty = bytes(QStringLiteral("userinfo_.dat"));
  const QByteArray null = bytes(QStringLiteral("userinfo_NULL.dat"));
  struct Case {
    const char* what;
    Text matricula;
    Text email;
  };
  // None of these pairs names a student: an absent or empty value, the text NULL and a single
  // character are all passed over.
  const Case cases[] = {
      {"after a reset", std::string(""), std::nullopt},
      {"both empty", std::string(""), std::string("")},
      {"both NULL after an exchange", std::string("NULL"), std::string("NULL")},
      {"a one-character number", std::string("7"), std::string("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(QStringLiteral("settings"));  // a fresh object, no earlier Load
    f = stage->current()->component<FunctionsClass>();
    appState() = DataModel();
    appState().matricula = c.matricula;
    appState().email = c.email;
    appState().mv_feitas = 1;
    f->Load();
    EXPECT_EQ(appState().mv_feitas, 1);
    EXPECT_FALSE(appState().logado);
    log.lines.clear();
    f->Save(QString());
    EXPECT_TRUE(log.contains(QStringLiteral("<facets>profile not saved: no profile chosen")));
    EXPECT_EQ(QDir(dataDir.path()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(bytes(QStringLiteral("userinfo_.dat")), empty);
    EXPECT_EQ(bytes(QStringLiteral("userinfo_NULL.dat")), null);
  }
}

TEST_F(FunctionsClassTest, LoadPicksTheNumberOrTheEmail) {
  DataModel byNumber;
  byNumber.ww_feitas = 1;
  writeProfileFile(path(QStringLiteral("userinfo_20231234.dat")), byNumber);
  DataModel byEmail;
  byEmail.ww_feitas = 2;
  writeProfileFile(path(QStringLiteral("userinfo_ana@example.com.dat")), byEmail);
  struct Case {
    Text matricula;
    int expected;
  };
  // The number wins when it is usable: 20231234 gives 1 although the email is set too. NULL, a
  // single character, an empty and an absent number fall back to the email's file, which gives 2.
  const Case cases[] = {{std::string("20231234"), 1}, {std::string("NULL"), 2}, {std::string("7"), 2},
                        {std::string(""), 2}, {std::nullopt, 2}};
  for (const Case& c : cases) {
    // Load sets logado, so each turn starts from a new state; otherwise one success would carry
    // over to the next check.
    appState() = DataModel();
    appState().matricula = c.matricula;
    appState().email = "ana@example.com";
    f->Load();
    EXPECT_EQ(appState().ww_feitas, c.expected) << text::orEmpty(c.matricula);
    EXPECT_TRUE(appState().logado);
  }
}

TEST_F(FunctionsClassTest, AnUnreadableProfileChangesNothingAndIsKept) {
  // The length is given because the first byte is zero: without it the array would end there and
  // be empty. Five escaped bytes and the seven letters of garbage make 12.
  const QByteArray junk("\x00\x01\x00\x00\x00garbage", 12);
  {
    QFile file(path(QStringLiteral("userinfo_ana@example.com.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(junk);
  }
  appState().email = "ana@example.com";
  appState().ww_feitas = 9;
  f->Load();
  EXPECT_EQ(appState().ww_feitas, 9);
  EXPECT_FALSE(appState().logado);
  EXPECT_EQ(bytes(QStringLiteral("userinfo_ana@example.com.dat")), junk);
}

// The identifier becomes part of the file name, so a separator in it would turn the name into a
// path. Save has to write nothing at all, which the empty folder shows.
TEST_F(FunctionsClassTest, AnIdentifierWithAFolderSeparatorIsRefused) {
  appState().email = "../escape";
  f->Save(QString());
  EXPECT_FALSE(QFile::exists(QDir(dataDir.path()).filePath(QStringLiteral("../userinfo_../escape.dat"))));
  EXPECT_TRUE(QDir(dataDir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(FunctionsClassTest, ListingFillsSlotsFromTheStartAndSkipsTheRest) {
  // Letter case counts: an upper-case name would open as another file.
  for (const char* name : {"userinfo_x.dat", "userinfo_.dat", "notes.dat", "userinfo_y.txt", "userinfo_Big@x.com.DAT",
                           "USERINFO_z.dat"}) {
    // Opening for writing creates the file and leaves it empty, so userinfo_x.dat is accepted for
    // its name alone.
    QFile file(path(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  appState().users[1] = std::string("earlier");
  f->GetUsers();
  EXPECT_EQ(appState().users[0], Text("x"));
  EXPECT_EQ(appState().users[1], Text("earlier"));  // a listing without a reset keeps later slots
  // Of the six files one is accepted and one is reported as invalid; the other four are passed
  // over without either line.
  EXPECT_EQ(log.count(QStringLiteral("<facets> Arquivo INVALIDO!!!")), 1);
  EXPECT_EQ(log.count(QStringLiteral("<facets> Arquivo OK!")), 1);
  EXPECT_EQ(f->i, 1);
}

TEST_F(FunctionsClassTest, ResetAndNullFill) {
  appState().email = "ana@example.com";
  appState().ww_total = 4;
  f->LimpaDados();
  EXPECT_FALSE(appState().email.has_value());
  EXPECT_EQ(appState().ww_total, 0);
  // After the reset the email has no value, while the number is now an empty string: both kinds of
  // missing are filled with the text NULL.
  appState().matricula = "";
  f->AcertoMatriculaEmail();
  EXPECT_EQ(appState().matricula, Text("NULL"));
  EXPECT_EQ(appState().email, Text("NULL"));
  EXPECT_TRUE(log.contains(QStringLiteral("Editei a matricula: NULL")));
  EXPECT_TRUE(log.contains(QStringLiteral("Editei o email: NULL")));
}

TEST_F(FunctionsClassTest, MessageBoxShowsTheLastTextAndOneButtonHidesIt) {
  f->ShowMsg(QStringLiteral("first"));
  f->ShowMsg(QStringLiteral("Erro de acesso ao sistema!"));
  // On this screen the screen services' box is its own, not the deletion's.
  Node box = object("msg_Box");
  EXPECT_FALSE(object("popUp_Box").shown());
  EXPECT_TRUE(box.shown());
  EXPECT_EQ(box.child(5).text(), QStringLiteral("Erro de acesso ao sistema!"));
  EXPECT_TRUE(log.contains(QStringLiteral("MESSAGE: Erro de acesso ao sistema!")));
  f->Ok_msgClick();
  EXPECT_FALSE(box.shown());
  f->ShowMsg(QStringLiteral("again"));
  f->Ok_cancelClick();
  EXPECT_FALSE(box.shown());
}

// A full disk: the buffered write of a small file is accepted and only its
// flush fails. The profile on disk stays as it was, the child is told and
// reads it before the screen changes, the log says why, and the next save
// goes through.
TEST_F(FunctionsClassTest, AProfileTheDiskCannotTakeKeepsTheOldFileAndTellsTheChild) {
  DataModel before;
  before.email = "ana@example.com";
  before.ww_feitas = 3;
  const QString file = path(QStringLiteral("userinfo_ana@example.com.dat"));
  writeProfileFile(file, before);
  const QByteArray old = bytes(QStringLiteral("userinfo_ana@example.com.dat"));
  appState().email = "ana@example.com";
  appState().ww_feitas = 4;

  bool saved = true;
  {
    // The size limit lasts for this block only: the checks, the message and the second save run
    // without it.
    const FileSizeLimit full(64);
    saved = f->Save(QStringLiteral("menu"));
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(bytes(QStringLiteral("userinfo_ana@example.com.dat")), old);
  // The listing would also show a partly written copy left beside the profile, if its name began
  // with userinfo_.
  EXPECT_EQ(QDir(dataDir.path()).entryList({QStringLiteral("userinfo_*")}, QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("userinfo_ana@example.com.dat")});
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>profile not saved: %1: File too large").arg(file)));
  Node box = object("msg_Box");
  EXPECT_TRUE(box.shown());
  EXPECT_EQ(box.child(5).text(), QStringLiteral("There is no room left on this device; your progress is kept as it was"));
  // Half a second passes and the settings screen must still be there: the change to the menu asked
  // of Save waits until the message is dismissed.
  step(0.5);
  EXPECT_EQ(screen(), QStringLiteral("settings"));
  ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));

  open(QStringLiteral("settings"));
  f = stage->current()->component<FunctionsClass>();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->Save(QString()));
  // The reference stays bound to the shared state, so assigning a new model wipes it in place.
  // Only the email is put back, and the 4 has to come from the file.
  DataModel& m = appState();
  m = DataModel();
  m.email = "ana@example.com";
  f->Load();
  EXPECT_EQ(m.ww_feitas, 4);
}

}  // namespace
}  // namespace facets::testing
