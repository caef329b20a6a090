#include <gtest/gtest.h>

#include <QFile>

#include "accounts/profile_files.h"
#include "accounts/select_users.h"
#include "core/functions_class.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class ChooserTest : public AppFixture {
 protected:
  void list(std::initializer_list<const char*> ids) {
    int i = 0;
    for (const char* id : ids) appState().users[std::size_t(i++)] = std::string(id);
  }
  Node content() const { return object("UserList").child(0); }
};

TEST_F(ChooserTest, ContentHeightGrowsByRowsOfSix) {
  for (int count : {0, 5, 6, 11, 12}) EXPECT_EQ(selectusers::contentHeightFor(count), count / 6 * 2048 + 1224);
  list({"a1", "a2", "a3", "a4", "a5"});
  open(QStringLiteral("select_users"));
  EXPECT_EQ(content().contentHeight(), 1224);
  EXPECT_DOUBLE_EQ(object("UserList").verticalScroll(), 1.0);
  list({"a1", "a2", "a3", "a4", "a5", "a6"});
  open(QStringLiteral("select_users"));
  EXPECT_EQ(content().contentHeight(), 3272);
  EXPECT_EQ(stage->current()->component<selectusers>()->array_tamanho, 6);
}

TEST_F(ChooserTest, OneButtonPerProfileInSlotOrderWithShortenedLabels) {
  const std::string id25 = "abcdefghijklmnopqrstuvwxy";        // 25 characters
  const std::string id26 = "ação.da.silva.2024@escola.br";      // 28 characters, 3 of two bytes
  appState().users[0] = id25;
  appState().users[1] = id26;
  appState().users[2] = std::string("12345");
  open(QStringLiteral("select_users"));
  EXPECT_EQ(object("user0").child(0).text(), QString::fromStdString(id25));
  EXPECT_EQ(object("user1").child(0).text(), QStringLiteral("ação.da.silva.2024@escola..."));
  EXPECT_EQ(object("user2").child(0).text(), QStringLiteral("12345"));
  EXPECT_FALSE(object("user3").valid());
  EXPECT_EQ(object("user1").parent().name(), QStringLiteral("btns"));
}

TEST_F(ChooserTest, AnEmailIdentifierSetsTheEmailAndLoadsItsProfile) {
  DataModel stored;
  stored.email = "ana@example.com";
  stored.ww_feitas = 3;
  writeProfileFile(path(QStringLiteral("userinfo_ana@example.com.dat")), stored);
  appState().matricula = "NULL";  // not a number: the e-mail names the file
  list({"ana@example.com"});
  open(QStringLiteral("select_users"));
  ASSERT_TRUE(tap(QStringLiteral("user0")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  EXPECT_EQ(appState().email, Text("ana@example.com"));
  EXPECT_EQ(appState().ww_feitas, 3);
  EXPECT_TRUE(appState().logado);
}

// Choosing sets both identity fields, so that whatever an earlier student
// left in the app state picks neither the file loaded nor the file saved.
TEST_F(ChooserTest, ChoosingSetsBothIdentityFields) {
  DataModel number;
  number.matricula = "2023104571";
  number.mv_feitas = 5;
  writeProfileFile(path(QStringLiteral("userinfo_2023104571.dat")), number);
  DataModel ana;
  ana.email = "ana@example.com";
  ana.mv_feitas = 2;
  writeProfileFile(path(QStringLiteral("userinfo_ana@example.com.dat")), ana);
  struct Case {
    const char* chosen;
    Text matricula, email;  // what the app state holds then
    int mv_feitas;
  };
  const Case cases[] = {
      {"ana@example.com", std::string(""), std::string("ana@example.com"), 2},
      {"2023104571", std::string("2023104571"), std::string(""), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    list({c.chosen});
    open(QStringLiteral("select_users"));
    // What an earlier student could have left behind.
    appState().matricula = "1999888";
    appState().email = "kept@example.com";
    stage->current()->component<selectusers>()->chamaUser(0);
    EXPECT_EQ(appState().matricula, c.matricula);
    EXPECT_EQ(appState().email, c.email);
    EXPECT_EQ(appState().mv_feitas, c.mv_feitas);
    EXPECT_TRUE(log.contains(QStringLiteral("<facets>LOAD no FILE: ") +
                             path(QStringLiteral("userinfo_%1.dat").arg(QString::fromLatin1(c.chosen)))));
    frame();
    EXPECT_EQ(screen(), QStringLiteral("menu"));
  }
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("userinfo_kept@example.com.dat"))));
}

// Nobody is signed in while the chooser is shown: "Just explore" opens the
// menu without the last student's identity, words or progress.
TEST_F(ChooserTest, OpeningTheChooserSignsTheLastStudentOut) {
  appState().matricula = "2023104571";
  appState().logado = true;
  appState().mv_feitas = 5;
  appState().PlayerCards_Array = R"([{"id":1,"texto":"mine"}])";
  list({"2023104571", "ana@example.com"});
  open(QStringLiteral("select_users"));
  EXPECT_EQ(object("user1").child(0).text(), QStringLiteral("ana@example.com"));
  ASSERT_TRUE(tap(QStringLiteral("btn_menu")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  const DataModel& m = appState();
  EXPECT_EQ(m.matricula, Text(""));
  EXPECT_FALSE(m.logado);
  EXPECT_EQ(m.mv_feitas, 0);
  EXPECT_FALSE(m.PlayerCards_Array.has_value());
  EXPECT_FALSE(FunctionsClass::hasProfile());
}

TEST_F(ChooserTest, LoginAndMenuButtonsLeaveWithTheStateUnchanged) {
  open(QStringLiteral("select_users"));
  EXPECT_FALSE(object("loading").shown());
  ASSERT_TRUE(tap(QStringLiteral("btn_menu")));
  EXPECT_TRUE(object("loading").shown());
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  open(QStringLiteral("select_users"));
  ASSERT_TRUE(tap(QStringLiteral("btn_login")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("login"));
}

}  // namespace
}  // namespace facets::testing
