/*
 * Checks where the back key leads from each screen, first as a bare rule on position numbers, then
 * by pressing it in the running app. The screen tests open a screen, press the key and draw a
 * frame, because the press is acted on only when a frame runs. Leaving the menu also ends the
 * student's session, which is checked both in the app's state and in the profile files on disk.
 */
#include <gtest/gtest.h>

#include "accounts/login.h"
#include "accounts/login_fixture.h"
#include "accounts/profile_files.h"
#include "core/functions_class.h"
#include "shell/scene_control.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

TEST(BackKeyRule, EveryPositionHasItsTarget) {
  // The index is the position and the value its target: 3 gives 2, while 6 gives 7, so the target
  // is not simply the position before. Position 0 gives -1.
  const int expected[14] = {-1, 0, 1, 2, 3, 2, 7, 2, 2, 8, 2, 7, 11, 12};
  for (int p = 0; p < 14; ++p) EXPECT_EQ(SceneControl::backTarget(p), expected[p]) << "position " << p;
}

class BackKeyTest : public AppFixture {};

TEST_F(BackKeyTest, EscapeOnAScreenWithSceneControlFollowsTheRule) {
  struct Case {
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"settings", "menu"},        // 3 -> 2
      {"myvocabulary", "menu"},    // 8 -> 2
      {"AR", "AR-menu"},           // 6 -> 7
      {"AR2", "AR-menu"},          // 11 -> 7
      {"classroomObjects", "myvocabulary"},  // 9 -> 8
      {"menu", "intro"},           // 2 -> 1
  };
  // Each case opens its own starting screen, so it doesn't depend on where the case before it
  // ended.
  for (const Case& c : cases) {
    open(QString::fromLatin1(c.from));
    pressBack();
    frame();
    EXPECT_EQ(screen(), QString::fromLatin1(c.to)) << c.from;
  }
}

// Back from the menu to the splash signs the student out, as a logout
// would: the next child neither gets her profile nor saves into her file.
TEST_F(BackKeyTest, BackFromTheMenuSignsTheStudentOut) {
  // The file and the state in memory start with the same count of 5, so a later change to either
  // one shows.
  DataModel first;
  first.matricula = "2023104571";
  first.mv_feitas = 5;
  writeProfileFile(path(QStringLiteral("userinfo_2023104571.dat")), first);
  appState().matricula = "2023104571";
  appState().email = "";
  appState().logado = true;
  appState().mv_feitas = 5;
  appState().users[0] = std::string("2023104571");
  open(QStringLiteral("menu"));
  pressBack();
  frame();
  ASSERT_EQ(screen(), QStringLiteral("intro"));
  // A reference to the live state, read after the sign-out has cleared it.
  const DataModel& m = appState();
  EXPECT_EQ(m.matricula, Text(""));
  EXPECT_FALSE(m.logado);
  EXPECT_EQ(m.mv_feitas, 0);
  EXPECT_EQ(m.users[0], Text("2023104571"));  // listed again by the splash
  EXPECT_TRUE(FunctionsClass::currentIdentifier().empty());
  // The next child signs in with a new e-mail: a profile of her own.
  open(QStringLiteral("login"));
  auto* l = stage->current()->component<login>();
  l->SelectItem(0);
  object("email").setText(QStringLiteral("bia@escola.example"));
  l->ValidaCampos();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  EXPECT_EQ(FunctionsClass::currentIdentifier(), "bia@escola.example");
  // Bia's new file must start at 0, not at the 5 of the student before her.
  EXPECT_EQ(readProfileFile(path(QStringLiteral("userinfo_bia@escola.example.dat"))).mv_feitas, 0);
  // The first student's file still holds 5: neither the cleared state nor Bia's sign-in was
  // written over it.
  EXPECT_EQ(readProfileFile(path(QStringLiteral("userinfo_2023104571.dat"))).mv_feitas, 5);
}

TEST_F(BackKeyTest, ScreensWithoutSceneControlIgnoreTheKey) {
  for (const char* name : {"initial", "intro", "select_users"}) {
    open(QString::fromLatin1(name));
    pressBack();
    frame();
    EXPECT_EQ(screen(), QString::fromLatin1(name));
  }
}

TEST_F(BackKeyTest, TheKeyCountsOnlyInTheFrameItWasPressedIn) {
  open(QStringLiteral("settings"));
  // Frames without a press must leave the screen alone.
  frame();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("settings"));
  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  // A press that lingered would act again here and lead on from the menu to the intro, position 2
  // to 1.
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
}

}  // namespace
}  // namespace facets::testing
