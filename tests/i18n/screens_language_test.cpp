// Each screen in each language: what it shows holds no text of the other
// language's file, and the settings screen's choice shows at once, is kept
// on the device.
#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <functional>
#include <vector>

#include "accounts/settings.h"
#include "core/pure/data_model.h"
#include "i18n/ts_catalog.h"
#include "platform/language.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

const QString kSourceDir = QStringLiteral(FACETS_SOURCE_DIR);

// A shown text without the pictures and spaces around its words.
QString words(const QString& text) {
  static const QRegularExpression edges(QStringLiteral("^[^\\p{L}\\p{N}%]+|[^\\p{L}\\p{N}!?.%)]+$"));
  return QString(text).remove(edges);
}

// The texts of one language that the other shows differently, as patterns
// (a placeholder stands for a number, a letter or a word); a count's text by
// each plural form.
std::vector<QRegularExpression> foreignTexts(bool englishIsForeign) {
  static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
  const TsCatalog english = readTs(kSourceDir + QStringLiteral("/i18n/facets_en.ts"));
  std::vector<QRegularExpression> patterns;
  for (const auto& [key, message] : readTs(kSourceDir + QStringLiteral("/i18n/facets_pt_BR.ts"))) {
    const auto en = english.find(key);
    const QStringList englishTexts = en != english.end() ? en->second.texts() : QStringList{key.second};
    const QStringList portugueseTexts = message.texts();
    for (const QString& text : englishIsForeign ? englishTexts : portugueseTexts) {
      if ((englishIsForeign ? portugueseTexts : englishTexts).contains(text)) continue;
      const QString foreign = words(text);
      if (foreign.size() < 2) continue;
      QStringList pieces = foreign.split(placeholder);
      for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
      patterns.emplace_back(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral("\\S+"))));
    }
  }
  return patterns;
}

// The texts of the speaker buttons among shown items that have no clip to
// say (the button hides itself then).
void collectSilent(QQuickItem* item, QStringList& texts) {
  if (!item->isVisible()) return;
  for (QQuickItem* child : item->childItems()) {
    if (child->property("speaksText").toBool() && !child->isVisible())
      texts << child->property("says").toString();
    collectSilent(child, texts);
  }
}

void collectShown(QQuickItem* item, QStringList& texts) {
  if (!item->isVisible() || item->opacity() <= 0) return;
  for (const char* property : {"text", "placeholderText"}) {
    const QVariant value = item->property(property);
    if (value.userType() == QMetaType::QString && !value.toString().isEmpty()) texts << value.toString();
  }
  for (QQuickItem* child : item->childItems()) collectShown(child, texts);
}

class ScreensLanguageTest : public AppFixture {
 protected:
  void TearDown() override {
    language::apply(language::Choice::English);
    AppFixture::TearDown();
  }
  QStringList shownTexts() {
    QStringList texts;
    collectShown(window->contentItem(), texts);
    return texts;
  }
  // The shown texts that belong to the other language.
  QStringList leftOver(bool englishIsForeign) {
    const auto foreign = foreignTexts(englishIsForeign);
    QStringList found;
    for (const QString& text : shownTexts()) {
      const QString shown = words(text);
      for (const auto& pattern : foreign)
        if (pattern.match(shown).hasMatch()) found << text;
    }
    return found;
  }
};

struct View {
  const char* screen;
  bool signedIn = false;
  std::vector<const char*> taps = {};  // that show more of it
};

TEST_F(ScreensLanguageTest, NoScreenShowsATextOfTheOtherLanguage) {
  const View views[] = {
      {"select_users"},
      {"login"},
      {"login", false, {"option0"}},
      {"login_intro"},
      {"menu"},
      {"myvocabulary"},
      {"classroomObjects"},
      {"windowtotheworld"},
      {"windowtotheworld", false, {"btn_skip", "clickLabel1"}},
      {"windowtotheworld", false, {"btn_skip", "clickLabel2", "btn_goto_fotos"}},
      {"windowtotheworld", false, {"btn_skip", "clickLabel3"}},
      {"windowtotheworld", false, {"btn_skip", "clickLabel4"}},
      {"AR-menu"},
      {"AR"},
      {"AR2"},
      {"checkpoints"},
      {"settings"},
      {"settings", true},
      {"settings", true, {"btn_download"}},
      {"my_progress", true},
  };
  struct Language {
    language::Choice choice;
    bool englishIsForeign;
  };
  for (const Language& lang : {Language{language::Choice::Portuguese, true}, Language{language::Choice::English, false}}) {
    language::apply(lang.choice);
    for (const View& view : views) {
      appState() = DataModel();
      if (view.signedIn) appState().email = std::string("ana@example.com");
      open(QString::fromLatin1(view.screen));
      for (const char* name : view.taps) EXPECT_TRUE(tap(QString::fromLatin1(name))) << view.screen << " " << name;
      step(0.5);
      const QStringList shown = shownTexts();
      EXPECT_GT(shown.size(), 1) << view.screen;
      QStringList silent;
      collectSilent(window->contentItem(), silent);
      EXPECT_TRUE(silent.isEmpty()) << view.screen << " in " << language::current().toStdString()
                                    << ": no clip says \"" << silent.join(QStringLiteral("\", \"")).toStdString()
                                    << "\" (run tools/content/make-speech)";
      const QStringList left = leftOver(lang.englishIsForeign);
      EXPECT_TRUE(left.isEmpty()) << view.screen << " in " << language::current().toStdString() << " shows \""
                                  << left.join(QStringLiteral("\", \"")).toStdString() << "\"";
    }
  }
}

TEST_F(ScreensLanguageTest, TheChoiceShowsAtOnceAndIsKeptOnTheDevice) {
  appState().email = std::string("ana@example.com");
  open(QStringLiteral("settings"));
  ASSERT_TRUE(shownTexts().contains(QStringLiteral("Delete my profile")));

  struct Case {
    const char* button;
    language::Choice kept;
    const char* deleteButton;
    const char* question;  // asked from code, on the download
  } cases[] = {
      {"lang_pt", language::Choice::Portuguese, "Apagar meu perfil",
       "Seu progresso neste aparelho será trocado pelo que está salvo na escola"},
      {"lang_en", language::Choice::English, "Delete my profile",
       "Your progress on this device will be replaced by the one saved at school"},
      // The device of the tests speaks English.
      {"lang_auto", language::Choice::Automatic, "Delete my profile",
       "Your progress on this device will be replaced by the one saved at school"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(tap(QString::fromLatin1(c.button))) << c.button;
    frame();
    EXPECT_EQ(screen(), QStringLiteral("settings"));
    EXPECT_TRUE(shownTexts().contains(QString::fromUtf8(c.deleteButton))) << c.button;
    EXPECT_EQ(language::stored(dataDir.path()), c.kept) << c.button;
    EXPECT_EQ(stage->current()->component<Settings>()->language(), static_cast<int>(c.kept));
    ASSERT_TRUE(tap(QStringLiteral("btn_download")));
    EXPECT_TRUE(shownTexts().contains(QString::fromUtf8(c.question))) << c.button;
    object(QStringLiteral("download_Box")).hide();
  }
}

// An instruction's speaker says it in the language shown, through the
// speaker service.
TEST_F(ScreensLanguageTest, TheSpeakerSaysTheInstructionInTheLanguageShown) {
  for (language::Choice choice : {language::Choice::English, language::Choice::Portuguese}) {
    language::apply(choice);
    open(QStringLiteral("windowtotheworld"));
    ASSERT_TRUE(tap(QStringLiteral("btn_skip")));
    ASSERT_TRUE(tap(QStringLiteral("clickLabel1")));
    speaker.played.clear();
    // The speaker of Part A's panel.
    QQuickItem* panel = nullptr;
    QQuickItem* button = nullptr;
    std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
      for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || button) continue;
        if (child->objectName() == QLatin1String("Activity1")) panel = child;
        if (panel && child->property("speaksText").toBool()) button = child;
        find(child);
      }
    };
    find(window->contentItem());
    ASSERT_NE(button, nullptr) << language::current().toStdString();
    const QString says = button->property("says").toString();
    EXPECT_EQ(says, choice == language::Choice::English ? QStringLiteral("Turn on the sentences that are true!")
                                                        : QStringLiteral("Ligue as frases verdadeiras!"));
    QMetaObject::invokeMethod(button, "clicked");
    ASSERT_EQ(speaker.played.size(), 1u);
    const QUrl clip = speaker.played.front();
    EXPECT_TRUE(clip.path().contains(QStringLiteral("/speech/") + language::current() + QLatin1Char('/')))
        << clip.toString().toStdString();
    EXPECT_TRUE(QFile::exists(QLatin1Char(':') + clip.path())) << clip.toString().toStdString();
  }
}

// The stamps' pictures hold no words: each names its part in the language
// shown, on the stamp, or under it where the stamp is too small for it.
TEST_F(ScreensLanguageTest, TheStampsNameTheirPartInTheLanguageShown) {
  struct Case {
    language::Choice choice;
    const char* screen;
    const char* stamp;  // the stamp's object
    int part;
    QSize window;
    const char* name;
    bool inside;
  } cases[] = {
      {language::Choice::Portuguese, "windowtotheworld", "stamp_1_on", 1, {1280, 720}, "Parte A", true},
      {language::Choice::Portuguese, "windowtotheworld", "stamp_4_off", 4, {1280, 720}, "Parte D", true},
      {language::Choice::English, "windowtotheworld", "stamp_2_off", 2, {1280, 720}, "Part B", true},
      {language::Choice::Portuguese, "my_progress", "progress_stamp_3", 3, {2048, 1536}, "Parte C", true},
      {language::Choice::Portuguese, "my_progress", "progress_stamp_1", 1, {640, 360}, "Parte A", false},
  };
  for (const Case& c : cases) {
    language::apply(c.choice);
    resize(c.window.width(), c.window.height());
    appState() = DataModel();
    appState().email = std::string("ana@example.com");
    appState().ww_selo1 = true;
    open(QString::fromLatin1(c.screen));
    frame();
    const QString where = QStringLiteral("%1 %2 in %3").arg(QLatin1String(c.screen), QLatin1String(c.stamp), language::current());
    const Node stamp = object(QString::fromLatin1(c.stamp));
    ASSERT_TRUE(stamp) << where.toStdString();
    const Node name = stamp.find(QStringLiteral("stamp_name_%1").arg(c.part));
    ASSERT_TRUE(name) << where.toStdString();
    EXPECT_EQ(name.property("text").toString(), QString::fromUtf8(c.name)) << where.toStdString();
    const double side = stamp.property("width").toDouble();
    EXPECT_EQ(name.property("y").toDouble() < side, c.inside) << where.toStdString();
  }
}

}  // namespace
}  // namespace facets::testing
