// The translation files against the sources: every text the sources mark
// for translation (qsTr, tr, QT_TRANSLATE_NOOP), as lupdate finds it, has a
// finished translation in each language, with the same placeholders, and a
// count's text its language's plural forms; and the build's check refuses a
// file with an unfinished or empty entry or a plural form missing.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

#include "i18n/ts_catalog.h"
#include "platform/spoken_text.h"
#include "support/fakes.h"

namespace facets::testing {
namespace {

const QString kSourceDir = QStringLiteral(FACETS_SOURCE_DIR);
const QStringList kLanguages = {QStringLiteral("pt_BR"), QStringLiteral("en")};
// Both languages have a form for one and a form for more.
constexpr int kPluralForms = 2;

QString tsFile(const QString& code) { return kSourceDir + QStringLiteral("/i18n/facets_") + code + QStringLiteral(".ts"); }

// What lupdate finds in the sources now, as the build's update target runs it.
TsCatalog extracted(const QTemporaryDir& dir) {
  const QString out = dir.filePath(QStringLiteral("fresh.ts"));
  QProcess lupdate;
  lupdate.start(QStringLiteral(FACETS_LUPDATE),
                {QStringLiteral("-I"), kSourceDir + QStringLiteral("/src"), QStringLiteral("-locations"),
                 QStringLiteral("none"), QStringLiteral("-silent"), kSourceDir + QStringLiteral("/src"),
                 QStringLiteral("-ts"), out});
  EXPECT_TRUE(lupdate.waitForFinished(120000));
  EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  return readTs(out);
}

std::multiset<QString> placeholders(const QString& text) {
  std::multiset<QString> found;
  static const QRegularExpression marker(QStringLiteral("%[1-9n]"));
  for (auto it = marker.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
  return found;
}

TEST(TranslationsTest, EveryTextOfTheSourcesIsFinishedInEachLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const TsCatalog fresh = extracted(dir);
  // The sources mark texts in many screens: a broken extraction finds none.
  ASSERT_GT(fresh.size(), 100u);
  for (const QString& code : kLanguages) {
    const TsCatalog kept = readTs(tsFile(code));
    ASSERT_FALSE(kept.empty()) << tsFile(code).toStdString();
    for (const auto& [key, extractedMessage] : fresh) {
      const auto& [context, source] = key;
      const auto it = kept.find(key);
      ASSERT_NE(it, kept.end()) << code.toStdString() << " lacks [" << context.toStdString() << "] \""
                                << source.toStdString() << "\": run the update_translations target, then translate";
      const TsMessage& message = it->second;
      EXPECT_TRUE(message.finished) << code.toStdString() << ": \"" << source.toStdString() << "\"";
      ASSERT_EQ(message.numerus, extractedMessage.numerus) << code.toStdString() << ": \"" << source.toStdString()
                                                 << "\" is a count's text in one place only";
      if (message.numerus) {
        EXPECT_EQ(message.forms.size(), kPluralForms) << code.toStdString() << ": \"" << source.toStdString() << "\"";
      }
      for (const QString& text : message.texts()) {
        EXPECT_EQ(placeholders(text), placeholders(source))
            << code.toStdString() << ": \"" << source.toStdString() << "\" -> \"" << text.toStdString() << "\"";
      }
    }
  }
}

// The English file says what the sources say; the Portuguese one is really
// Portuguese: most of its texts differ from their English sources.
TEST(TranslationsTest, EachFileIsInItsLanguage) {
  const TsCatalog pt = readTs(tsFile(QStringLiteral("pt_BR")));
  const TsCatalog en = readTs(tsFile(QStringLiteral("en")));
  ASSERT_FALSE(pt.empty());
  ASSERT_EQ(pt.size(), en.size());
  size_t differs = 0;
  for (const auto& [key, message] : pt) {
    if (message.translation != key.second) ++differs;
    ASSERT_TRUE(en.count(key)) << key.second.toStdString();
  }
  EXPECT_GT(differs, pt.size() * 8 / 10);
  size_t same = 0;
  for (const auto& [key, message] : en) same += message.translation == key.second;
  EXPECT_GT(same, en.size() * 9 / 10);
}

// Every instruction marked to be said has its clip in each language, under
// the name the speaker button looks for (tools/content/make-speech).
TEST(TranslationsTest, EverySpokenInstructionHasItsClipInEachLanguage) {
  QTemporaryDir dir;
  FakeServices fakes(dir.path());  // the shipped content's address
  int spoken = 0;
  for (const QString& code : kLanguages) {
    for (const auto& [key, message] : readTs(tsFile(code))) {
      if (!message.spoken) continue;
      ++spoken;
      const QUrl clip = spoken::clipFor(message.translation, code);
      EXPECT_TRUE(QFile::exists(QLatin1Char(':') + clip.path()))
          << code.toStdString() << ": no clip says \"" << message.translation.toStdString()
          << "\" (run tools/content/make-speech)";
    }
  }
  EXPECT_GE(spoken, 2 * 7);
}

// The check the build runs before it compiles the translations.
TEST(TranslationsTest, TheBuildRefusesAFileWithAnUnfinishedOrEmptyEntry) {
  const QString fixtures = QStringLiteral(FACETS_TS_FIXTURES);
  struct Case {
    QString files;
    bool passes;
  } cases[] = {
      {fixtures + QStringLiteral("/finished.ts"), true},
      {fixtures + QStringLiteral("/unfinished.ts"), false},
      {fixtures + QStringLiteral("/empty.ts"), false},
      {fixtures + QStringLiteral("/self_closed.ts"), false},
      {fixtures + QStringLiteral("/finished.ts;") + fixtures + QStringLiteral("/empty.ts"), false},
      {fixtures + QStringLiteral("/missing.ts"), false},
      // A count's text needs each of its language's plural forms, filled.
      {fixtures + QStringLiteral("/plural_finished.ts"), true},
      {fixtures + QStringLiteral("/plural_one_form.ts"), false},
      {fixtures + QStringLiteral("/plural_empty_form.ts"), false},
      {fixtures + QStringLiteral("/plural_self_closed_form.ts"), false},
      {fixtures + QStringLiteral("/plural_no_forms.ts"), false},
      {fixtures + QStringLiteral("/plural_unknown_language.ts"), false},
      {tsFile(QStringLiteral("pt_BR")) + QLatin1Char(';') + tsFile(QStringLiteral("en")), true},
  };
  for (const Case& c : cases) {
    QProcess check;
    check.start(QStringLiteral(FACETS_CMAKE),
                {QStringLiteral("-DTS_FILES=") + c.files, QStringLiteral("-P"),
                 kSourceDir + QStringLiteral("/cmake/check_translations.cmake")});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0, c.passes)
        << c.files.toStdString() << "\n"
        << check.readAllStandardError().toStdString();
  }
}

}  // namespace
}  // namespace facets::testing
