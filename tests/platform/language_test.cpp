// The language of the app's texts: which one a choice shows, the choice kept
// in the data folder, and switching the translation the layouts use.
#include "platform/language.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <memory>

#include "support/app_fixture.h"
#include "support/file_faults.h"

namespace facets::testing {
namespace {

using language::Choice;

TEST(LanguageTest, TheDevicesLanguageUnlessOneIsChosen) {
  struct Case {
    Choice choice;
    const char* system;
    const char* shown;
  } cases[] = {
      {Choice::Automatic, "pt_BR", "pt_BR"}, {Choice::Automatic, "pt_PT", "pt_BR"},
      {Choice::Automatic, "en_US", "en"},    {Choice::Automatic, "fr_FR", "en"},
      {Choice::Automatic, "C", "en"},        {Choice::Portuguese, "en_US", "pt_BR"},
      {Choice::English, "pt_BR", "en"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(language::codeFor(c.choice, QString::fromLatin1(c.system)), QString::fromLatin1(c.shown))
        << static_cast<int>(c.choice) << " " << c.system;
}

TEST(LanguageTest, TheChoiceIsKeptInTheDataFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_EQ(language::stored(dir.path()), Choice::Automatic);  // none yet
  for (Choice c : {Choice::Portuguese, Choice::English, Choice::Automatic}) {
    ASSERT_TRUE(language::store(dir.path(), c));
    EXPECT_EQ(language::stored(dir.path()), c);
  }
  // A file that says nothing this app wrote reads as the device's language.
  for (const char* bytes : {"", "not json", "{\"language\": \"klingon\"}", "{\"language\": 2}", "[\"pt_BR\"]"}) {
    QFile file(dir.filePath(QLatin1String(language::kFileName)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    EXPECT_EQ(language::stored(dir.path()), Choice::Automatic) << bytes;
  }
}

TEST(LanguageTest, AChoiceThatCannotBeKeptSaysWhyAndKeepsTheOldOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(language::store(dir.path(), Choice::English));
  FileSizeLimit full(0);
  QString why;
  EXPECT_FALSE(language::store(dir.path(), Choice::Portuguese, &why));
  EXPECT_FALSE(why.isEmpty());
  EXPECT_EQ(language::stored(dir.path()), Choice::English);
}

// A layout's qsTr() bindings follow apply() at once, in the engine the app's
// layouts use.
TEST(LanguageTest, ApplyingSwitchesTheTextsOfLayoutsAlreadyShown) {
  QQmlComponent component(&engine());
  component.setData(
      "import QtQuick\n"
      "Item { property string shown: qsTr(\"Settings\"); property string kept: \"Settings\" }\n",
      QUrl(QStringLiteral("qrc:/Facets/Shell/menu.qml")));  // the context of the menu's texts
  std::unique_ptr<QObject> item(component.create());
  ASSERT_TRUE(item) << component.errorString().toStdString();
  EXPECT_EQ(language::apply(Choice::Portuguese), QStringLiteral("pt_BR"));
  EXPECT_EQ(language::current(), QStringLiteral("pt_BR"));
  EXPECT_EQ(item->property("shown").toString(), QStringLiteral("Configurações"));
  EXPECT_EQ(item->property("kept").toString(), QStringLiteral("Settings"));
  EXPECT_EQ(language::apply(Choice::English), QStringLiteral("en"));
  EXPECT_EQ(item->property("shown").toString(), QStringLiteral("Settings"));
  // The texts marked in C++ follow too.
  language::apply(Choice::Portuguese);
  EXPECT_EQ(language::translate("FunctionsClass", QStringLiteral("There is no room left on this device; your progress is kept as it was")),
            QStringLiteral("Não há mais espaço neste aparelho; seu progresso ficou como estava"));
  language::apply(Choice::English);
}

}  // namespace
}  // namespace facets::testing
