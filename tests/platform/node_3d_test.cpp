// Node over Qt Quick 3D nodes: world and local transforms, Euler angles and
// quaternions, visibility, the tree through a View3D, re-parenting, copies,
// behaviours hosted by 3D nodes, animation parameters.
#include <gtest/gtest.h>

#include "platform/stage_fixture.h"

namespace facets::testing {
namespace {

void expectSameTurn(const QQuaternion& a, const QQuaternion& b) {
  EXPECT_NEAR(std::abs(QQuaternion::dotProduct(a.normalized(), b.normalized())), 1.0f, 1e-4f);
}

class Node3DTest : public DrawnStageFixture {
 protected:
  void SetUp() override {
    DrawnStageFixture::SetUp();
    open(QStringLiteral("scene"));
    ASSERT_TRUE(drawn());
  }
};

TEST_F(Node3DTest, PositionsAreWorldPositionsThroughTheParentsTransforms) {
  // The group stands at x 100, turned a quarter about y and doubled: the
  // cube's local (10, 0, 0) is (0, 0, -20) from it.
  Node cube = object("cube");
  ASSERT_TRUE(cube.is3D());
  expectNear(cube.position3D(), {100, 0, -20});
  EXPECT_NEAR(cube.position().x(), 100, 1e-3);
  cube.setPosition3D({0, 50, 0});
  expectNear(cube.position3D(), {0, 50, 0});
  expectNear(cube.property("position").value<QVector3D>(), {0, 25, -50});  // in the group's frame
  cube.setPosition({30, 40});  // keeps z
  expectNear(cube.position3D(), {30, 40, 0});
}

TEST_F(Node3DTest, EulerAnglesAndQuaternionsAreOneRotation) {
  Node target = object("target");
  target.setEulerRotation({0, 45, 0});
  expectSameTurn(target.orientation(), QQuaternion::fromEulerAngles(0, 45, 0));
  target.rotate({0, 45, 0});  // about its own y axis
  expectNear(target.eulerRotation(), {0, 90, 0});
  target.setOrientation(QQuaternion::fromAxisAndAngle(1, 0, 0, 30));
  expectNear(target.eulerRotation(), {30, 0, 0});
  // Turning in its own frame: after a quarter turn about y, its own x is
  // the world's -z.
  target.setEulerRotation({0, 90, 0});
  target.rotate({30, 0, 0});
  expectSameTurn(target.orientation(),
                 QQuaternion::fromEulerAngles(0, 90, 0) * QQuaternion::fromAxisAndAngle(1, 0, 0, 30));
  target.setRotation(15);
  EXPECT_NEAR(target.eulerRotation().z(), 15, 1e-4);
}

TEST_F(Node3DTest, ScaleIsUniformOrPerAxis) {
  Node cube = object("cube");
  EXPECT_NEAR(cube.scale(), 0.2, 1e-6);
  cube.setScale(0.5);
  expectNear(cube.scale3D(), {0.5, 0.5, 0.5});
  cube.setScale3D({1, 2, 3});
  expectNear(cube.scale3D(), {1, 2, 3});
}

TEST_F(Node3DTest, TheTreeRunsThroughTheViewInDeclarationOrder) {
  Node view = object("view");
  QStringList names;
  for (int i = 0; i < view.childCount(); ++i) names << view.child(i).name();
  EXPECT_EQ(names, (QStringList{"camera", "light", "group", "target", "piece"}));
  EXPECT_EQ(object("group").parent(), view);
  EXPECT_EQ(object("cube").parent(), object("group"));
  EXPECT_EQ(object("group").child(0), object("cube"));
  EXPECT_TRUE(root().find(QStringLiteral("hiddenCube")).is3D());
}

TEST_F(Node3DTest, ShownNeedsTheNodeItsParentsAndItsView) {
  EXPECT_TRUE(object("cube").shown());
  EXPECT_FALSE(object("hiddenCube").shown());  // its group is hidden
  EXPECT_TRUE(object("hiddenCube").active());
  EXPECT_FALSE(object("closedGroup").active());
  EXPECT_FALSE(root().findShown(QStringLiteral("hiddenCube")));
  EXPECT_TRUE(root().findShown(QStringLiteral("cube")));
  object("group").hide();
  EXPECT_FALSE(object("cube").shown());
  EXPECT_FALSE(root().findShown(QStringLiteral("cube")));
  object("group").show();
  object("view").hide();
  EXPECT_FALSE(object("target").shown());
  EXPECT_FALSE(root().findShown(QStringLiteral("target")));
}

TEST_F(Node3DTest, ReparentingKeepsTheWorldTransform) {
  Node cube = object("cube");
  for (const char* to : {"view", "target", "group"}) {
    SCOPED_TRACE(to);
    const QVector3D position = cube.position3D();
    const QQuaternion turn = cube.property("sceneRotation").value<QQuaternion>();
    const QVector3D scale = cube.property("sceneScale").value<QVector3D>();
    cube.setParent(object(to));
    EXPECT_EQ(cube.parent(), object(to));
    expectNear(cube.position3D(), position);
    expectSameTurn(cube.property("sceneRotation").value<QQuaternion>(), turn);
    expectNear(cube.property("sceneScale").value<QVector3D>(), scale);
  }
  // A 3D node does not go under a plain item, nor an item into a scene.
  cube.setParent(root());
  EXPECT_EQ(cube.parent(), object("group"));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>cube cannot move under ")));
}

TEST_F(Node3DTest, CopiesOfA3DTemplateGoIntoTheSceneAtTheirDeclaredPlace) {
  Node piece = object("piece");
  Node onTop = piece.instantiate();
  ASSERT_TRUE(onTop.is3D());
  EXPECT_EQ(onTop.name(), QStringLiteral("pawn"));
  EXPECT_EQ(onTop.parent(), object("view"));
  expectNear(onTop.position3D(), {0, 30, 0});
  Node inGroup = piece.instantiate(object("group"));
  EXPECT_EQ(inGroup.parent(), object("group"));
  expectNear(inGroup.position3D(), {100, 60, 0});  // the group doubles it
  EXPECT_TRUE(root().findShown(QStringLiteral("pawn")));
}

TEST_F(Node3DTest, ABehaviourInA3DNodeHasItAsItsHost) {
  Probe* p = probe(QStringLiteral("cubeProbe"));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->host(), object("cube"));
  EXPECT_EQ(p->sceneView().node(), object("view"));
  EXPECT_EQ(p->sceneView().camera(), object("camera"));
}

TEST_F(Node3DTest, AnimationParametersDriveTheLayoutsStates) {
  Node target = object("target");
  target.setParameter("kick", 1);
  EXPECT_EQ(target.parameter("kick"), 1);
  EXPECT_NEAR(target.eulerRotation().y(), 45, 1e-4);
  target.setParameter("kick", 0);
  EXPECT_NEAR(target.eulerRotation().y(), 0, 1e-4);
  object("cube").setParameter("kick", 1);
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>cube has no property kick")));
}

}  // namespace
}  // namespace facets::testing
