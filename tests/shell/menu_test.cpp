#include <gtest/gtest.h>

#include "shell/menu.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class MenuTest : public AppFixture {};

TEST_F(MenuTest, TabletMovesButtonsByIntegerFractionsOfTheScreen) {
  resize(2048, 1536);
  open(QStringLiteral("menu"));
  ASSERT_EQ(screen(), QStringLiteral("menu"));
  const double W = 2048, H = 1536;
  // Layout positions (centres, y up) from menu.qml: on tablets columns at
  // 0.18W and 0.82W, rows 0.38H and 0.78H from the top, 0.12H lower.
  const QPointF phone1(W * 0.18, H - H * 0.50), phone4(W * 0.82, H - H * 0.90);
  EXPECT_DOUBLE_EQ(object("btn1").position().x(), phone1.x() + 229);
  EXPECT_NEAR(object("btn1").position().y(), phone1.y() + 102, 0.01);
  EXPECT_DOUBLE_EQ(object("btn4").position().x(), phone4.x() - 229);
  EXPECT_NEAR(object("btn4").position().y(), phone4.y() + 350, 0.01);
  for (const char* name : {"btn1", "btn2", "btn3", "btn4"}) {
    EXPECT_DOUBLE_EQ(object(name).scale(), 0.69) << name;
    EXPECT_DOUBLE_EQ(object(name).child(0).scale(), 0.8) << name;
  }
  // The second row is lifted more than the first: the shrunken rows must
  // still keep a gap between them, not touch.
  const double half = object("btn1").height() * 0.69 / 2;
  const double gap = (object("btn1").position().y() - half) - (object("btn4").position().y() + half);
  EXPECT_GT(gap, H * 0.02);
}

TEST_F(MenuTest, TabletMovesPicturesOutwardsByAFifteenthOfTheWidth) {
  resize(2048, 1536);
  open(QStringLiteral("menu"));
  // MenuButton places its picture 0.08 of its height in from its outer side;
  // a world move is the local move times the button's scale.
  for (const char* name : {"btn1", "btn2", "btn3", "btn4"}) {
    const Node button = object(name);
    const Node picture = button.child(0);
    const bool right = QString::fromLatin1(name) == "btn2" || QString::fromLatin1(name) == "btn4";
    const double h = button.height();
    const double inset = button.property("inset").toDouble();
    const double layoutX = right ? button.width() - picture.width() - 0.08 * h - inset : 0.08 * h + inset;
    const double x = picture.property("x").toDouble();
    const double worldMove = (x - layoutX) * button.scale();
    EXPECT_NEAR(worldMove, right ? 136 : -136, 1e-6) << name;
    // Moved, the picture's disc (drawn at its scale of 0.8) still lies on its card.
    const double drawn = picture.width() * 0.8, left = x + (picture.width() - drawn) / 2;
    EXPECT_GE(left, 0) << name;
    EXPECT_LE(left + drawn, button.width()) << name;
  }
}

TEST_F(MenuTest, PhoneWidthScalesOnlyThePictures) {
  resize(1080, 720);
  open(QStringLiteral("menu"));
  for (const char* name : {"btn1", "btn2", "btn3", "btn4"}) {
    EXPECT_DOUBLE_EQ(object(name).scale(), 1.0) << name;
    EXPECT_DOUBLE_EQ(object(name).child(0).scale(), 0.8) << name;
  }
  EXPECT_DOUBLE_EQ(object("btn1").position().x(), 1080 * 0.25);
}

TEST_F(MenuTest, AnimationStartsEveryThreeSecondsInTheOrder1423AndLastsSix) {
  open(QStringLiteral("menu"));
  std::vector<std::pair<double, QString>> starts;
  std::map<QString, int> last;
  double t = 0;
  for (int n = 0; n < 16 * 60; ++n) {
    frame();
    t += 1.0 / 60;
    for (const char* name : {"btn1", "btn2", "btn3", "btn4"}) {
      const int go = object(name).parameter("go");
      if (go == 1 && last[name] != 1) starts.emplace_back(t, QString::fromLatin1(name));
      if (go == 0 && last[name] == 1) starts.emplace_back(-t, QString::fromLatin1(name));  // ended
      last[name] = go;
    }
  }
  std::vector<QString> order;
  for (const auto& [time, name] : starts)
    if (time > 0) order.push_back(name);
  ASSERT_GE(order.size(), 5u);
  EXPECT_EQ(order[0], "btn1");
  EXPECT_EQ(order[1], "btn4");
  EXPECT_EQ(order[2], "btn2");
  EXPECT_EQ(order[3], "btn3");
  EXPECT_EQ(order[4], "btn1");
  EXPECT_GT(starts[0].first, 3.0);
  EXPECT_LT(starts[0].first, 3.1);
  // btn1 ends 6 s after it started, while btn4 is still going.
  for (const auto& [time, name] : starts)
    if (time < 0 && name == "btn1") {
      EXPECT_NEAR(-time - starts[0].first, 6.0, 0.05);
      break;
    }
}

struct Choice {
  const char* handler;
  const char* event;
  const char* screen;
  bool hidesLoadingLater;
};

TEST_F(MenuTest, EachChoiceSendsItsEventAndOpensItsScreen) {
  const Choice choices[] = {
      {"Govocabulary", "GoMyVocabulary", "myvocabulary", false},
      {"GoWindowtotheWorld", "GoWindowToTheWorld", "windowtotheworld", false},
      {"GotoRA", "GoAR", "AR-menu", false},
      {"GotoCheckpoints", "GoCheckPoints", "checkpoints", true},
      {"GotoSettings", "GoSettings", "settings", true},
  };
  for (const Choice& c : choices) {
    analytics.events.clear();
    open(QStringLiteral("menu"));
    auto* controller = stage->current()->component<menu>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(analytics.names(), QStringList{"MenuAcessado"});
    EXPECT_FALSE(object("loading").shown());
    QMetaObject::invokeMethod(controller, c.handler);
    EXPECT_TRUE(object("loading").shown()) << c.handler;
    EXPECT_EQ(controller->tasks().running(), c.hidesLoadingLater ? 1u : 0u) << c.handler;
    frame();
    EXPECT_EQ(screen(), QString::fromLatin1(c.screen)) << c.handler;
    EXPECT_EQ(analytics.names(), (QStringList{"MenuAcessado", c.event})) << c.handler;
  }
}

TEST_F(MenuTest, ButtonsAreRealTargets) {
  open(QStringLiteral("menu"));
  ASSERT_TRUE(tap(QStringLiteral("btn_settings")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("settings"));
  open(QStringLiteral("menu"));
  ASSERT_TRUE(tap(QStringLiteral("btn1")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("myvocabulary"));
}

}  // namespace
}  // namespace facets::testing
