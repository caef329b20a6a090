#include <gtest/gtest.h>
#include <QFile>

#include "core/device_prefs.h"
#include "core/pure/data_model.h"
#include "platform/language.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class MenuStudent : public AppFixture {
 protected:
  void TearDown() override {
    language::apply(language::Choice::English);
    AppFixture::TearDown();
  }
};

TEST_F(MenuStudent, TheMenuShowsWhoIsSignedInAndLeadsToHerProgress) {
  struct Case {
    Text email, matricula;
    const char* shown;  // "" hides the badge
  };
  const Case cases[] = {
      {std::string("ana@example.com"), std::string(""), "ana@example.com"},
      {std::string(""), std::string("2023104571"), "2023104571"},
      {std::string("a.very.long.name.indeed@example.com"), std::string(""), "a.very.long.name.indeed@e..."},
      {std::string(""), std::string(""), ""},
  };
  for (const Case& c : cases) {
    appState() = DataModel();
    appState().email = c.email;
    appState().matricula = c.matricula;
    open(QStringLiteral("menu"));
    EXPECT_EQ(bool(stage->current()->root().findShown(QStringLiteral("signed_in"))), *c.shown != 0) << c.shown;
    EXPECT_EQ(object(QStringLiteral("signed_in_name")).property("text").toString(), QString::fromUtf8(c.shown));
  }
}

TEST_F(MenuStudent, MyProgressShowsTheProfilesCountersAndTheCheckpointsOpenedHere) {
  DataModel& m = appState();
  m.email = "ana@example.com";
  m.ww_selo1 = m.ww_selo3 = true;
  m.ww_tempoA = 125;
  m.mv_tempo[2] = 200;
  m.ar_feitas = 1;
  m.ar_tempoB = 61;
  ASSERT_TRUE(device_prefs::markCheckpointOpened("ana@example.com", 2));
  open(QStringLiteral("menu"));
  ASSERT_TRUE(tap(QStringLiteral("btn_progress")));
  frame();
  ASSERT_EQ(screen(), QStringLiteral("my_progress"));
  for (int k = 1; k <= 4; ++k)
    EXPECT_TRUE(object(QStringLiteral("progress_stamp_%1").arg(k)).property("source").toString().endsWith(
        (k == 1 || k == 3) ? QStringLiteral("_on.png") : QStringLiteral("_off.png")))
        << k;
  EXPECT_FALSE(object(QStringLiteral("cards_none")).shown());
  EXPECT_EQ(object(QStringLiteral("ar_done")).property("text").toString(), QStringLiteral("1 of 2 done"));
  EXPECT_EQ(object(QStringLiteral("checkpoints_opened")).property("text").toString(), QStringLiteral("1 of 4 opened"));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat")))) << "only read";
  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
}

// Each count says its unit as the child's language has it for that number.
TEST_F(MenuStudent, MyProgressSaysOneMinuteAndOneCardInTheChildsLanguage) {
  struct Case {
    language::Choice language;
    int seconds;  // of the lesson, of the 3D week and of each card opened
    int cardsOpened;
    const char *lesson, *cards;
  } cases[] = {
      {language::Choice::English, 60, 1, "1 minute", "1 card opened · 1 minute"},
      {language::Choice::English, 179, 2, "2 minutes", "2 cards opened · 5 minutes"},
      {language::Choice::English, 0, 0, "0 minutes", "0 cards opened · 0 minutes"},
      {language::Choice::Portuguese, 60, 1, "1 minuto", "1 cartão aberto · 1 minuto"},
      {language::Choice::Portuguese, 179, 2, "2 minutos", "2 cartões abertos · 5 minutos"},
  };
  for (const Case& c : cases) {
    language::apply(c.language);
    DataModel& m = appState();
    m = DataModel();
    m.email = "ana@example.com";
    m.ww_tempoB = c.seconds;
    m.ar_tempoA = c.seconds;
    for (int k = 0; k < c.cardsOpened; ++k) m.mv_tempo[std::size_t(k)] = c.seconds;
    open(QStringLiteral("my_progress"));
    const std::string where = std::to_string(c.seconds) + " s in " + language::current().toStdString();
    EXPECT_EQ(object(QStringLiteral("lesson_minutes")).property("text").toString(), QString::fromUtf8(c.lesson)) << where;
    EXPECT_EQ(object(QStringLiteral("ar_minutes")).property("text").toString(), QString::fromUtf8(c.lesson)) << where;
    EXPECT_EQ(object(QStringLiteral("cards_opened")).property("text").toString(), QString::fromUtf8(c.cards)) << where;
  }
}

}  // namespace
}  // namespace facets::testing
