// Every text a layout writes for the child is marked for translation
// (qsTr), but for what the child learns in English: the stories and the 3D
// balloons, the app's name and an example address.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace facets::testing {
namespace {

// The beginnings of the texts that stay as written.
const QStringList kKeptEnglish = {
    QStringLiteral("Amira is nine years old."),     QStringLiteral("Welcome to Green School!"),
    QStringLiteral("At Green School, the day"),     QStringLiteral("Omar wakes up early."),
    QStringLiteral("He helps his mum"),             QStringLiteral("At school, Omar learns English"),
    QStringLiteral("In the evening, Omar draws"),   QStringLiteral("On Monday I"),
    QStringLiteral("On Tuesday I"),                 QStringLiteral("On Thursday I"),
    QStringLiteral("On Friday I"),                  QStringLiteral("On Sunday I"),
    QStringLiteral("Facets"),                       QStringLiteral("name@example.com"),
};

bool kept(const QString& text) {
  for (const QString& start : kKeptEnglish)
    if (text.startsWith(start)) return true;
  return false;
}

// Quoted texts written straight into a property that shows them.
QStringList unmarkedTexts(const QString& layout) {
  static const QRegularExpression shown(QStringLiteral(
      "(?<![\\w.])(text|title|line|message|caption|placeholderText|okText|cancelText|buttonText|label|"
      "Accessible\\.name)\\s*:\\s*([^\\n;]*)"));
  static const QRegularExpression literal(QStringLiteral("(qsTr\\(\\s*)?\"((?:[^\"\\\\]|\\\\.)*)\""));
  static const QRegularExpression words(QStringLiteral("\\p{L}{2,}"));
  QFile file(layout);
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot read ") + layout};
  const QString source = QString::fromUtf8(file.readAll());
  QStringList found;
  for (auto binding = shown.globalMatch(source); binding.hasNext();) {
    const QString expression = binding.next().captured(2);
    for (auto it = literal.globalMatch(expression); it.hasNext();) {
      const auto m = it.next();
      const QString text = m.captured(2);
      if (m.capturedLength(1) == 0 && text.contains(words) && !kept(text)) found << text;
    }
  }
  return found;
}

TEST(MarkedTextsTest, EveryLayoutMarksItsTextsForTranslation) {
  int layouts = 0;
  for (QDirIterator it(QStringLiteral(FACETS_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString layout = it.next();
    ++layouts;
    const QStringList unmarked = unmarkedTexts(layout);
    EXPECT_TRUE(unmarked.isEmpty()) << layout.toStdString() << " shows \""
                                    << unmarked.join(QStringLiteral("\", \"")).toStdString()
                                    << "\" without qsTr()";
  }
  EXPECT_GT(layouts, 50);
}

// The scan itself: what it takes for a shown text, and what not.
TEST(MarkedTextsTest, TheScanFindsUnmarkedTextsOnly) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString layout = dir.filePath(QStringLiteral("Sample.qml"));
  QFile file(layout);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "Item {\n"
      "    FButton { objectName: \"checkBtn\"; text: \"Check\"; glyph: \"✅\" }\n"
      "    Body { text: qsTr(\"Marked\") + \" 🎉\" }\n"
      "    Body { text: \"🏅 \" + qsTr(\"Marked too\") }\n"
      "    Body { text: cond ? \"Left\" : qsTr(\"Right\") }\n"
      "    Body { text: \"Omar wakes up early. The sun comes up over the camp.\" }\n"
      "    Body { font.family: \"Comfortaa\"; color: \"#FFFFFF\" }\n"
      "    IconButton { Accessible.name: \"Close\" }\n"
      "    Body { text: \"🧒\" }\n"
      "}\n");
  file.close();
  EXPECT_EQ(unmarkedTexts(layout), (QStringList{QStringLiteral("Check"), QStringLiteral("Left"), QStringLiteral("Close")}));
}

}  // namespace
}  // namespace facets::testing
