// Node over layout items: screen pixels, y up, centre-based,
// counter-clockwise; the tree; finding by name; properties.
#include <gtest/gtest.h>

#include "platform/stage_fixture.h"

namespace facets::testing {
namespace {

class NodeTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    open(QStringLiteral("shapes"));
  }
  double qt(const char* name, const char* property) const { return object(QLatin1String(name)).property(property).toDouble(); }
};

void expectNear(QPointF actual, QPointF expected) {
  EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
  EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

TEST_F(NodeTest, PositionsAreCentresMeasuredUpFromTheBottomLeft) {
  expectNear(object("box").position(), {120, 660});  // x 100 + 40/2; 720 - (50 + 20/2)
  expectNear(object("inner").position(), {420, 400});  // inside panel at (400, 300)
  object("box").setPosition({200, 100});
  EXPECT_DOUBLE_EQ(qt("box", "x"), 180);
  EXPECT_DOUBLE_EQ(qt("box", "y"), 610);
  object("inner").moveBy(5, 10);
  expectNear(object("inner").position(), {425, 410});
  EXPECT_DOUBLE_EQ(qt("inner", "y"), 0);  // 10 higher on the screen is 10 less down in the panel
}

TEST_F(NodeTest, RotationIsCounterClockwiseAndTransformsCarryToChildren) {
  Node turned = object("turned");
  EXPECT_DOUBLE_EQ(turned.rotation(), -90);  // Qt's 90 is a clockwise quarter turn
  EXPECT_DOUBLE_EQ(turned.scale(), 2);
  // The corner's centre, 45 px up and left of the centre, doubled and turned
  // a quarter clockwise: 90 px right of and 90 px above the centre (850, 470).
  expectNear(object("corner").position(), {940, 560});
  turned.setRotation(30);
  EXPECT_DOUBLE_EQ(qt("turned", "rotation"), -30);
  EXPECT_EQ(turned.eulerRotation(), QVector3D(0, 0, 30));
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPosition) {
  for (const char* to : {"turned", "list", "panel"}) {
    SCOPED_TRACE(to);
    Node inner = object("inner");
    const QPointF before = inner.position();
    inner.setParent(object(to));
    EXPECT_EQ(inner.parent(), object(to));
    EXPECT_NEAR(inner.position().x(), before.x(), 1e-6);
    EXPECT_NEAR(inner.position().y(), before.y(), 1e-6);
  }
}

TEST_F(NodeTest, ChildrenInDeclarationOrderThenCopies) {
  Node list = object("list");
  QStringList names;
  for (int i = 0; i < list.childCount(); ++i) names << list.child(i).name();
  EXPECT_EQ(names, (QStringList{"first", "second", "third", "row"}));
  Node copy = object("row").instantiate(Node(), {50, 50});
  ASSERT_TRUE(copy);
  EXPECT_EQ(list.childCount(), 5);
  EXPECT_EQ(list.child(4), copy);
  expectNear(copy.position(), {50, 50});
  EXPECT_FALSE(list.child(5));
  EXPECT_FALSE(list.child(-1));
}

TEST_F(NodeTest, FindingByNameSeesOnlyShownObjectsUnlessAskedForAll) {
  struct Case {
    const char* name;
    bool shown;  // findShown finds it
    bool any;    // find finds it
  };
  const Case cases[] = {
      {"box", true, true},
      {"second", false, true},  // hidden itself
      {"deep", false, true},    // shown itself, inside a hidden panel
      {"secret", false, true},
      {"nothing", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bool(root().findShown(QLatin1String(c.name))), c.shown);
    EXPECT_EQ(bool(root().find(QLatin1String(c.name))), c.any);
  }
  // Of two objects with one name, the shown one; find() takes the first.
  EXPECT_TRUE(root().findShown(QStringLiteral("twin")).shown());
  EXPECT_FALSE(root().find(QStringLiteral("twin")).shown());
  object("closed").show();
  EXPECT_TRUE(root().findShown(QStringLiteral("secret")));
}

TEST_F(NodeTest, AnAbsentObjectOrPropertyIsHarmlessAndAPropertyMissingIsLogged) {
  Node none = object("nothing");
  none.setPosition({1, 2});
  none.show();
  EXPECT_FALSE(none.shown());
  EXPECT_EQ(none.position(), QPointF());
  EXPECT_FALSE(none.instantiate());

  Node box = object("box");
  box.setParameter("kick", 1);
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>box has no property kick")));
  EXPECT_FALSE(box.property("kick").isValid());
  box.setProperty("opacity", 0.5);
  EXPECT_DOUBLE_EQ(box.property("opacity").toDouble(), 0.5);
}

}  // namespace
}  // namespace facets::testing
