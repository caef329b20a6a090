// The full login's place options, e-mail entry and profile creation.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "accounts/login_fixture.h"
#include "accounts/profile_files.h"
#include "core/pure/data_model.h"

namespace facets::testing {
namespace {

using LoginEntryTest = LoginFixture;

TEST_F(LoginEntryTest, APlaceOptionShowsItsLookAndItsEntrySubPanel) {
  Node options = object("grp_options");
  ASSERT_EQ(options.childCount(), 6);
  for (int id : {3, 5, 0}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(tap(QStringLiteral("option") + QString::number(id)));
    EXPECT_TRUE(log.contains(QStringLiteral("<facets>cliquei ") + QString::number(id)));
    EXPECT_EQ(appState().localidade, id);
    EXPECT_FALSE(shown("tela1"));
    EXPECT_TRUE(shown("tela2"));
    EXPECT_EQ(object("tela2").child(0).shown(), id != 5);
    EXPECT_EQ(object("tela2").child(1).shown(), id == 5);
    // Back to the places it came from, which show the choice.
    ASSERT_TRUE(tap(QStringLiteral("btn_volta")));
    ASSERT_TRUE(shown("tela1"));
    EXPECT_FALSE(shown("tela_inicial"));
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(options.child(i).child(0).shown(), i != id) << i;
      EXPECT_EQ(options.child(i).child(1).shown(), i == id) << i;
      // Found by name, whatever else the option holds: the chosen one shows
      // its selected look.
      EXPECT_EQ(bool(options.child(i).findShown(QStringLiteral("selected_look"))), i == id) << i;
    }
  }
}

TEST_F(LoginEntryTest, OnlyAnEmailOfExactlyTwentyFiveCharactersIsRefused) {
  struct Case {
    std::string email;
    bool refused;
  };
  for (const Case& t : {
           Case{"abcdefghijklmnop@exem.com", true},    // 25
           Case{"joão.conceição@escola.com", true},    // 25 characters, 28 bytes
           Case{"abcdefghijklmno@exem.com", false},    // 24
           Case{"abcdefghijklmnopq@exem.com", false},  // 26
       }) {
    SCOPED_TRACE(t.email);
    open(QStringLiteral("login"));
    c = stage->current()->component<login>();
    c->SelectItem(2);
    const QString email = QString::fromStdString(t.email);
    object("email").setText(email);
    ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
    EXPECT_EQ(shown("loading"), !t.refused);
    EXPECT_EQ(c->txt_email, t.refused ? QString() : email);
    frame();
    EXPECT_EQ(QFile::exists(path(QStringLiteral("userinfo_%1.dat").arg(email))), !t.refused);
    EXPECT_EQ(screen(), t.refused ? QStringLiteral("login") : QStringLiteral("menu"));
    if (t.refused) {
      EXPECT_EQ(message(), QStringLiteral("Name too big. Choose another name."));
      EXPECT_TRUE(shown("tela2"));
      EXPECT_EQ(appState().email, Text(""));
    } else {
      EXPECT_EQ(appState().email, Text(t.email));
    }
  }
}

TEST_F(LoginEntryTest, AKnownEmailContinuesItsProfileAndANewOneKeepsThePlace) {
  DataModel stored;
  stored.email = "ana@example.com";
  stored.localidade = 1;
  stored.ww_feitas = 3;
  stored.mv_tempo[2] = 40;
  writeProfileFile(path(QStringLiteral("userinfo_ana@example.com.dat")), stored);

  appState().ww_feitas = 1;  // what a new profile would hold
  c->SelectItem(4);
  object("email").setText(QStringLiteral("ana@example.com"));
  c->ValidaCampos();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  EXPECT_EQ(appState().ww_feitas, 3);
  EXPECT_EQ(appState().mv_tempo[2], 40);
  EXPECT_EQ(appState().localidade, 1);  // the stored place
  EXPECT_TRUE(appState().logado);
  EXPECT_EQ(readProfileFile(path(QStringLiteral("userinfo_ana@example.com.dat"))).ww_feitas, 3);

  open(QStringLiteral("login"));
  c = stage->current()->component<login>();
  c->SelectItem(5);
  const QString typed = QStringLiteral("Novo.Aluno@Escola.example ");  // kept as typed
  object("email").setText(typed);
  c->ValidaCampos();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  const DataModel created = readProfileFile(path(QStringLiteral("userinfo_") + typed + QStringLiteral(".dat")));
  EXPECT_EQ(created.email, Text(typed.toStdString()));
  EXPECT_EQ(created.localidade, 5);
  EXPECT_EQ(created.ww_feitas, 3);  // the app state as it was
}

// An e-mail that could name no profile file of its own is refused, and
// nothing is saved.
TEST_F(LoginEntryTest, AnEmailThatNamesNoProfileIsRefused) {
  struct Case {
    QString typed;
    QString shown;
  };
  const QString separators = QStringLiteral("Your e-mail cannot have / or \\ in it. Please check it and try again.");
  const Case cases[] = {
      {QString(), QStringLiteral("You need to insert your email.")},
      {QStringLiteral("NULL"), QStringLiteral("You need to insert your email.")},
      {QStringLiteral("ana/souza@escola.example"), separators},
      {QStringLiteral("..\\ana@escola.example"), separators},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.typed.toStdString());
    open(QStringLiteral("login"));
    c = stage->current()->component<login>();
    c->SelectItem(0);
    object("email").setText(t.typed);
    ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
    frame();
    EXPECT_EQ(screen(), QStringLiteral("login"));
    EXPECT_EQ(message(), t.shown);
    EXPECT_TRUE(shown("popUp_Box"));
    EXPECT_FALSE(shown("loading"));
    EXPECT_TRUE(shown("tela2"));
    EXPECT_EQ(appState().email, Text(""));
    EXPECT_TRUE(QDir(dataDir.path()).entryList(QDir::Files).isEmpty());
  }
}

// Signing in sets both identity fields: a student number left in the app
// state picks neither the profile loaded nor the file saved.
TEST_F(LoginEntryTest, SigningInSetsBothIdentityFields) {
  DataModel first;
  first.matricula = "2023104571";
  first.mv_feitas = 5;
  writeProfileFile(path(QStringLiteral("userinfo_2023104571.dat")), first);
  appState().matricula = "2023104571";
  c->SelectItem(1);
  object("email").setText(QStringLiteral("bia@escola.example"));
  c->ValidaCampos();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  EXPECT_EQ(appState().matricula, Text(""));
  EXPECT_EQ(appState().email, Text("bia@escola.example"));
  EXPECT_EQ(appState().mv_feitas, 0);
  ASSERT_TRUE(QFile::exists(path(QStringLiteral("userinfo_bia@escola.example.dat"))));
  EXPECT_EQ(readProfileFile(path(QStringLiteral("userinfo_bia@escola.example.dat"))).mv_feitas, 0);
  EXPECT_EQ(readProfileFile(path(QStringLiteral("userinfo_2023104571.dat"))).mv_feitas, 5);
}

TEST_F(LoginEntryTest, BackPopUpAndTheEmailLogin) {
  showBranches(directoryBody({{"SP", "Campinas", "Centro", "Filial"}}));
  pick("DDUF", "SP");
  pick("DDCidade", "Campinas");
  pick("DDUnidade", "Centro");
  ASSERT_TRUE(tap(QStringLiteral("OKButton")));
  ASSERT_TRUE(shown("tela2"));
  ASSERT_TRUE(tap(QStringLiteral("btn_volta")));  // VoltaItens
  EXPECT_TRUE(shown("tela_inicial"));
  EXPECT_FALSE(shown("tela2"));
  EXPECT_EQ(object("DDCidade").selectedText(), QStringLiteral("Campinas"));

  ASSERT_TRUE(tap(QStringLiteral("btn_help")));
  EXPECT_TRUE(shown("popUp"));
  ASSERT_TRUE(tap(QStringLiteral("btn_close_pop")));  // ClosePop
  EXPECT_FALSE(shown("popUp"));
  ASSERT_TRUE(tap(QStringLiteral("btn_help")));
  pressBack();  // closes the tip, as its button does
  EXPECT_FALSE(shown("popUp"));
  EXPECT_TRUE(shown("tela_inicial"));

  ASSERT_TRUE(tap(QStringLiteral("btn_volta")));
  ASSERT_TRUE(tap(QStringLiteral("btn_novus")));  // GotoLogin
  frame();
  EXPECT_EQ(screen(), QStringLiteral("login_intro"));
}

TEST_F(LoginEntryTest, TheFirstPanelLeadsBackToTheChooser) {
  appState().users[0] = std::string("ana@example.com");
  ASSERT_TRUE(shown("tela1"));
  const Node back = object("btn_volta");
  ASSERT_TRUE(back.shown());
  EXPECT_LT(back.position().x(), 200);  // top left, where every screen has it
  EXPECT_GT(back.position().y(), 720 - 200);
  ASSERT_TRUE(tap(QStringLiteral("btn_volta")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("select_users"));
  EXPECT_EQ(object("user0").child(0).text(), QStringLiteral("ana@example.com"));
}

}  // namespace
}  // namespace facets::testing
