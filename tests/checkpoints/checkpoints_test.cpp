/*
 * Drives the checkpoints screen with a scripted answer for its links request and a browser that
 * records what it is asked to open. A test registers the answer first, opens the screen, and lets
 * a frame pass before it reads the controller's link fields. Taps are judged by the recorded
 * pages, and step() moves time on where the pause between two openings matters. The replacement of
 * the marker in a link is tested on its own, without a screen.
 */
#include <gtest/gtest.h>

#include "checkpoints/checkpoints.h"
#include "core/pure/checkpoint_links.h"
#include "core/pure/data_model.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

// The scripted answers are registered under this address, so it has to match the one the screen
// requests.
const QUrl kLinks(QStringLiteral("http://127.0.0.1:8765/pupil_app/facets/get_links.php"));

// The second matricula link holds the marker twice and the third not at all, so both repeated
// replacement and an untouched link are seen.
const char* kDocument = R"([{
  "facets1-link1-matricula": "https://practice.example/p/1?aluno=@VAR@",
  "facets1-link2-matricula": "https://practice.example/p/2?aluno=@VAR@&again=@VAR@",
  "facets1-link3-matricula": "https://practice.example/p/3",
  "facets1-link4-matricula": "https://practice.example/p/4?aluno=@VAR@",
  "facets1-link1-email": "https://practice.example/e/1?email=@VAR@",
  "facets1-link2-email": "https://practice.example/e/2?email=@VAR@",
  "facets1-link3-email": "https://practice.example/e/3?email=@VAR@",
  "facets1-link4-email": "https://practice.example/e/4?email=@VAR@"
}])";

class CheckpointTest : public AppFixture {
 protected:
  // Looked up on the current screen at each call; after another open() fetch it again instead of
  // keeping the pointer.
  checkpoint* controller() { return stage->current()->component<checkpoint>(); }
};

// The links in the answer point elsewhere, yet the pages opened are the fixed ones, so the answer
// does not steer the buttons.
TEST_F(CheckpointTest, ButtonsOpenTheFixedPracticePages) {
  http.answer(kLinks, {{}, kDocument, 200});
  open(QStringLiteral("checkpoints"));
  for (int n = 1; n <= 4; ++n) ASSERT_TRUE(tap(QStringLiteral("btn%1").arg(n))) << n;
  ASSERT_EQ(browser.opened.size(), 4u);
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(browser.opened[std::size_t(n - 1)],
              QUrl(QStringLiteral("http://127.0.0.1:8765/activity/checkpoint-%1-12/").arg(n)));
}

TEST_F(CheckpointTest, TheLinksArePersonalisedAndTheLoadingIndicatorHidden) {
  appState().matricula = "20231234";
  appState().email = "ana@example.com";
  http.answer(kLinks, {{}, kDocument, 200});
  open(QStringLiteral("checkpoints"));
  // The request is already out, but its answer is not handled before the next frame, so the
  // indicator still shows.
  EXPECT_TRUE(object("loading").shown());
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].method, QStringLiteral("GET"));
  frame();
  checkpoint* c = controller();
  EXPECT_EQ(c->link1_m, QStringLiteral("https://practice.example/p/1?aluno=20231234"));
  EXPECT_EQ(c->link2_m, QStringLiteral("https://practice.example/p/2?aluno=20231234&again=20231234"));
  EXPECT_EQ(c->link3_m, QStringLiteral("https://practice.example/p/3"));
  EXPECT_EQ(c->link4_e, QStringLiteral("https://practice.example/e/4?email=ana@example.com"));
  EXPECT_TRUE(c->MyArray.has_value());
  EXPECT_FALSE(object("loading").shown());
  EXPECT_TRUE(log.contains(QStringLiteral("Espera o request...")));
  EXPECT_TRUE(log.contains(QStringLiteral("WWW Ok!: ") + QString::fromUtf8(kDocument)));
}

TEST_F(CheckpointTest, ARequestErrorIsOnlyLoggedAndTheButtonsStillWork) {
  http.answer(kLinks, {QStringLiteral("Connection refused"), {}, 0});
  open(QStringLiteral("checkpoints"));
  frame();
  EXPECT_TRUE(log.contains(QStringLiteral("WWW Error: Connection refused")));
  EXPECT_TRUE(object("loading").shown());
  EXPECT_TRUE(controller()->link1_m.isEmpty());
  // Two presses within two seconds open both pages; the first one's task hides the indicator.
  ASSERT_TRUE(tap(QStringLiteral("btn1")));
  step(1.0);
  ASSERT_TRUE(tap(QStringLiteral("btn2")));
  EXPECT_EQ(browser.opened.size(), 2u);
  // Now 2.05 s after the first tap but only 1.05 s after the second, so it is the first tap's task
  // that has hidden the indicator.
  step(1.05);
  EXPECT_FALSE(object("loading").shown());
}

TEST_F(CheckpointTest, QuickTapsOnAButtonOpenItsPageOnce) {
  http.answer(kLinks, {{}, kDocument, 200});
  open(QStringLiteral("checkpoints"));
  // A press that is held back still counts as a successful tap, so only the number of opened pages
  // tells the difference.
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(tap(QStringLiteral("btn1")));
  ASSERT_TRUE(tap(QStringLiteral("btn2")));  // another button is not held back
  step(1.0);
  // One second after the first press the button is still held back: the two pages are one from
  // btn1 and one from btn2.
  ASSERT_TRUE(tap(QStringLiteral("btn1")));
  ASSERT_EQ(browser.opened.size(), 2u);
  EXPECT_EQ(browser.opened[1], checkpoint::pageOf(2));
  step(1.05);  // the page had its time to open: it opens again
  // The first press is 2.05 s ago, the held-back one only 1.05 s. The page opens, so a held-back
  // press does not start the wait again.
  ASSERT_TRUE(tap(QStringLiteral("btn1")));
  ASSERT_EQ(browser.opened.size(), 3u);
  EXPECT_EQ(browser.opened[2], checkpoint::pageOf(1));
}

TEST_F(CheckpointTest, AnAnswerOfAnotherShapeLeavesTheLinksUnset) {
  // In turn: no list, an empty list, an entry that is no object, a link that is no text, and text
  // that does not parse. Each leaves the links empty and the buttons working.
  for (const char* body : {"{}", "[]", "[1]", R"([{"facets1-link1-matricula": 5}])", "not json"}) {
    http.answer(kLinks, {{}, body, 200});
    open(QStringLiteral("checkpoints"));
    frame();
    EXPECT_TRUE(controller()->link1_m.isEmpty()) << body;
    EXPECT_FALSE(controller()->MyArray.has_value()) << body;
    EXPECT_TRUE(log.lines.filter(QStringLiteral("<facets>links not read: ")).size() > 0) << body;
    ASSERT_TRUE(tap(QStringLiteral("btn3")));
  }
}

TEST_F(CheckpointTest, TabletWidthsUseTheTabletPicturesAndSmallerButtons) {
  // Neither width nor proportion decides alone: 1280 wide occurs as tablet and as phone, and
  // 1080×720 (1.5) is a phone although 1024×768 (1.33) and 1280×800 (1.6) are tablets.
  struct Case {
    int w, h;
    bool tablet;
  };
  // 1280×800: an Android tablet in logical pixels; 1280×720 a phone.
  for (const Case& c : {Case{1024, 768, true}, Case{2048, 1536, true}, Case{1280, 800, true}, Case{1080, 720, false},
                        Case{1280, 720, false}}) {
    resize(c.w, c.h);
    open(QStringLiteral("checkpoints"));
    EXPECT_EQ(object("PhotGRP_IPAD").shown(), c.tablet) << c.w;
    EXPECT_EQ(object("PhotGRP").shown(), !c.tablet) << c.w;
    EXPECT_DOUBLE_EQ(object("btn4").scale(), c.tablet ? 0.69 : 1.0) << c.w;
  }
}

TEST_F(CheckpointTest, BackLeadsToTheMenu) {
  open(QStringLiteral("checkpoints"));
  ASSERT_TRUE(tap(QStringLiteral("btn_back")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  open(QStringLiteral("checkpoints"));
  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
}

TEST(CheckpointLinks, FillReplacesEveryMarker) {
  EXPECT_EQ(checkpoint_links::fill("a@VAR@b@VAR@", "x"), "axbx");
  EXPECT_EQ(checkpoint_links::fill("@VAR@", "@VAR@"), "@VAR@");  // a value holding the marker is not refilled
  EXPECT_EQ(checkpoint_links::fill("none", "x"), "none");
}

}  // namespace
}  // namespace facets::testing
