#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "accounts/profile_files.h"
#include "accounts/settings.h"
#include "core/functions_class.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class SettingsTest : public AppFixture {
 protected:
  Settings* controller() { return stage->current()->component<Settings>(); }
  void storeProfiles() {
    DataModel a;
    a.email = "ana@example.com";
    writeProfileFile(path(QStringLiteral("userinfo_ana@example.com.dat")), a);
    DataModel b;
    b.email = "bia@example.com";
    writeProfileFile(path(QStringLiteral("userinfo_bia@example.com.dat")), b);
  }
  // Lets the splash list the profiles and open the chooser.
  QStringList chooserLabels() {
    EXPECT_EQ(screen(), QStringLiteral("intro"));
    step(2.1);
    EXPECT_EQ(screen(), QStringLiteral("select_users"));
    QStringList labels;
    for (int i = 0; object(QStringLiteral("user%1").arg(i)).valid(); ++i)
      labels << object(QStringLiteral("user%1").arg(i)).child(0).text();
    labels.sort();
    return labels;
  }
};

TEST_F(SettingsTest, ShowsTheVersionAndTheIdentifierOfTheLoadRule) {
  struct Case {
    Text matricula, email;
    const char* shown;
  };
  const Case cases[] = {
      {std::string("NULL"), std::string("ana@example.com"), "User: ana@example.com"},
      {std::string(""), std::string("ana@example.com"), "User: ana@example.com"},
      {std::string("7"), std::string("ana@example.com"), "User: ana@example.com"},
      {std::string("20231234"), std::string("ana@example.com"), "User: 20231234"},
  };
  for (const Case& c : cases) {
    appState().matricula = c.matricula;
    appState().email = c.email;
    open(QStringLiteral("settings"));
    EXPECT_EQ(object("txt_tmp").text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(object("app_version").text(), QStringLiteral("Facets version: 1.0.0"));
  }
}

TEST_F(SettingsTest, DeletingAsksFirstThenRemovesOnlyTheProfileAndEndsOnTheSplash) {
  storeProfiles();
  QFile own(path(QStringLiteral("userImg_2026371234.jpg")));
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.close();
  appState().email = "ana@example.com";
  open(QStringLiteral("settings"));
  ASSERT_TRUE(tap(QStringLiteral("btn_delete")));
  EXPECT_TRUE(object("popUp_Box").shown());
  EXPECT_EQ(object("popUp_Box").child(5).text(),
            QStringLiteral("Seus dados de usuário serão perdidos, tem certeza que deseja prosseguir?"));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
  ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("userImg_2026371234.jpg"))));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>File deleted!")));
  EXPECT_FALSE(appState().email.has_value());
  EXPECT_EQ(appState().ww_total, 0);
  frame();
  EXPECT_EQ(chooserLabels(), QStringList{"bia@example.com"});
}

TEST_F(SettingsTest, CancelClosesTheBoxAndKeepsEverything) {
  storeProfiles();
  appState().email = "ana@example.com";
  open(QStringLiteral("settings"));
  ASSERT_TRUE(tap(QStringLiteral("btn_delete")));
  ASSERT_TRUE(tap(QStringLiteral("Ok_cancel")));
  EXPECT_FALSE(object("popUp_Box").shown());
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
  EXPECT_EQ(appState().email, Text("ana@example.com"));
}

TEST_F(SettingsTest, AMissingFileIsOnlyLogged) {
  appState().email = "gone@example.com";
  open(QStringLiteral("settings"));
  controller()->DeleteFnc();
  controller()->OK_clicked();
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>File não existe...")));
  EXPECT_TRUE(object("popUp_Box").shown());
  EXPECT_EQ(appState().email, Text("gone@example.com"));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("settings"));
}

TEST_F(SettingsTest, LogoutKeepsTheProfileListed) {
  storeProfiles();
  appState().email = "ana@example.com";
  open(QStringLiteral("settings"));
  ASSERT_TRUE(tap(QStringLiteral("btn_logout")));
  EXPECT_FALSE(appState().email.has_value());
  frame();
  EXPECT_EQ(chooserLabels(), (QStringList{"ana@example.com", "bia@example.com"}));
}

TEST_F(SettingsTest, BackGoesToTheMenuWithNothingChanged) {
  appState().email = "ana@example.com";
  open(QStringLiteral("settings"));
  ASSERT_TRUE(tap(QStringLiteral("btn_back")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  EXPECT_EQ(appState().email, Text("ana@example.com"));
}

TEST_F(SettingsTest, WithoutAProfileNoProfileButtonIsOfferedAndNothingHappens) {
  appState().reset();  // "Just explore"
  open(QStringLiteral("settings"));
  EXPECT_TRUE(object("no_profile").shown());
  for (const char* button : {"btn_upload", "btn_download", "btn_delete"}) EXPECT_FALSE(object(button).shown()) << button;
  EXPECT_EQ(object("btn_logout").property("text").toString(), QStringLiteral("Choose a profile"));
  // Handlers reached some other way do nothing either.
  controller()->DeleteFnc();
  controller()->AskDownload();
  EXPECT_FALSE(object("popUp_Box").shown());
  EXPECT_FALSE(object("download_Box").shown());
  controller()->OK_clicked();
  EXPECT_TRUE(http.requests.empty());
  EXPECT_TRUE(QDir(dataDir.path()).entryList(QDir::Files).isEmpty());
  frame();
  EXPECT_EQ(screen(), QStringLiteral("settings"));
  // With a profile the note is gone and the buttons are there.
  appState().email = "ana@example.com";
  open(QStringLiteral("settings"));
  EXPECT_FALSE(object("no_profile").shown());
  for (const char* button : {"btn_upload", "btn_download", "btn_delete"}) EXPECT_TRUE(object(button).shown()) << button;
}

TEST_F(SettingsTest, TheBackKeyClosesAnOpenBoxBeforeItLeaves) {
  storeProfiles();
  appState().email = "ana@example.com";
  for (const char* box : {"popUp_Box", "download_Box", "msg_Box"}) {
    SCOPED_TRACE(box);
    open(QStringLiteral("settings"));
    const QString name = QString::fromLatin1(box);
    if (name == "popUp_Box") {
      ASSERT_TRUE(tap(QStringLiteral("btn_delete")));
    } else if (name == "download_Box") {
      ASSERT_TRUE(tap(QStringLiteral("btn_download")));
    } else {
      stage->current()->component<FunctionsClass>()->ShowMsg(QStringLiteral("Hi"));
    }
    ASSERT_TRUE(object(box).shown());
    pressBack();
    frame();
    EXPECT_FALSE(object(box).shown());
    EXPECT_EQ(screen(), QStringLiteral("settings"));
    pressBack();
    frame();
    EXPECT_EQ(screen(), QStringLiteral("menu"));
  }
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));  // closing is cancelling
  EXPECT_TRUE(http.requests.empty());
}

TEST_F(SettingsTest, TheDeleteBoxMarksItsButtonAsDestructive) {
  appState().email = "ana@example.com";
  open(QStringLiteral("settings"));
  ASSERT_TRUE(tap(QStringLiteral("btn_delete")));
  const Node box = object("popUp_Box");
  const QColor ok = box.child(3).property("color").value<QColor>();
  const QColor cancel = box.child(4).property("color").value<QColor>();
  EXPECT_GT(ok.red(), 180);  // red
  EXPECT_LT(ok.green(), 90);
  EXPECT_LT(std::abs(cancel.red() - cancel.blue()), 24);  // grey
  EXPECT_GT(cancel.lightness(), 200);
}

// Enter or Space on the box presses its focused button: the neutral one.
TEST_F(SettingsTest, TheKeysOfTheDeleteAndReplaceBoxesPressCancel) {
  storeProfiles();
  struct Box {
    const char* button;
    const char* box;
  };
  for (const Box b : {Box{"btn_delete", "popUp_Box"}, Box{"btn_download", "download_Box"}}) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      SCOPED_TRACE(std::string(b.box) + " " + std::to_string(key));
      appState().email = "ana@example.com";
      open(QStringLiteral("settings"));
      ASSERT_TRUE(tap(QString::fromLatin1(b.button)));
      ASSERT_TRUE(object(b.box).shown());
      QTest::keyClick(window.get(), Qt::Key(key));
      frame();
      EXPECT_FALSE(object(b.box).shown());
      EXPECT_EQ(screen(), QStringLiteral("settings"));
      EXPECT_TRUE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
      EXPECT_TRUE(http.requests.empty()) << "nothing is fetched";
    }
  }
  // A box that destroys nothing still takes Enter as OK.
  stage->current()->component<FunctionsClass>()->ShowMsg(QStringLiteral("Hi"));
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_FALSE(object("msg_Box").shown());
}

}  // namespace
}  // namespace facets::testing
