// The scene services of a View3D: the camera's projections, picks, ray
// casts and taps.
#include <gtest/gtest.h>

#include "platform/scene_view.h"
#include "platform/stage_fixture.h"
#include "platform/synthetic_input.h"

namespace facets::testing {
namespace {

class SceneViewTest : public DrawnStageFixture {
 protected:
  void SetUp() override {
    DrawnStageFixture::SetUp();
    open(QStringLiteral("scene"));
    ASSERT_TRUE(drawn());
    view = SceneView::findIn(root());
    ASSERT_TRUE(view);
  }
  void tap(QPointF screen) { synthetic_input::click(*window, QPointF(screen.x(), 720 - screen.y())); }
  SceneView view;
};

TEST_F(SceneViewTest, ProjectionsGiveScreenPixelsAndDepthAndBack) {
  // The camera looks at the origin from 600 units: the window's centre.
  expectNear(view.project({0, 0, 0}), {640, 360, 600});
  for (const QVector3D& p : {QVector3D(100, 50, -200), QVector3D(-300, 0, 0), QVector3D(0, -120, 300)}) {
    const QVector3D s = view.project(p);
    expectNear(view.unproject(s), p);
  }
  // Another screen point at the same depth stays in the plane facing the
  // camera, under that point.
  const QVector3D moved = view.unproject({900, 500, 600});
  EXPECT_NEAR(moved.z(), 0, 1e-2);
  expectNear(view.project(moved), {900, 500, 600});
  const QPointF seen = object("target").screenPosition();
  const QVector3D projected = view.project(object("target").position3D());
  EXPECT_NEAR(seen.x(), projected.x(), 1e-3);
  EXPECT_NEAR(seen.y(), projected.y(), 1e-3);
}

TEST_F(SceneViewTest, APickFindsTheNearestPickableModelUnderAPoint) {
  const std::optional<Hit> hit = view.pick(object("target").screenPosition());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->model, object("target"));
  EXPECT_EQ(hit->object, object("target"));  // no body around it
  EXPECT_NEAR(hit->point.z(), 50, 0.5);       // the cube's front face
  EXPECT_FALSE(view.pick(object("cube").screenPosition()));  // not pickable
  EXPECT_FALSE(view.pick({20, 20}));
}

TEST_F(SceneViewTest, RayCastsStopAtTheirDistance) {
  const Ray ray{{-300, 0, 200}, {0, 0, -1}};  // 150 units from the target's face
  ASSERT_TRUE(view.rayCast(ray));
  EXPECT_NEAR(view.rayCast(ray)->distance, 150, 0.5);
  EXPECT_FALSE(view.rayCast(ray, 100));
  EXPECT_TRUE(view.rayCast(ray, 200));
  EXPECT_FALSE(view.rayCast({{-300, 0, 200}, {0, 1, 0}}));
  // The camera's ray through the knob's place on the screen hits the knob.
  const Ray through = view.ray(object("knob").screenPosition());
  EXPECT_NEAR(through.direction.length(), 1, 1e-4);
  ASSERT_TRUE(view.rayCast(through));
  EXPECT_EQ(view.rayCast(through)->model, object("knob"));
}

TEST_F(SceneViewTest, ARayCastForAllHitsEveryModelOnTheWayNearestFirst) {
  // Down through the knob (radius 25 at y 100) onto the target (top at y 50).
  const Ray down{{-300, 300, 0}, {0, -1, 0}};
  const std::vector<Hit> all = view.rayCastAll(down);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].model, object("knob"));
  EXPECT_NEAR(all[0].distance, 175, 0.5);
  EXPECT_EQ(all[1].model, object("target"));
  EXPECT_NEAR(all[1].distance, 250, 0.5);
  const std::vector<Hit> near = view.rayCastAll(down, 200);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0].model, object("knob"));
  EXPECT_TRUE(view.rayCastAll({{-300, 300, 0}, {0, 1, 0}}).empty());
}

TEST_F(SceneViewTest, TapsReachTheInnermostNodeWithClickHandlersAndTheView) {
  QObject owner;
  QStringList clicks;
  QStringList taps;
  object("cube").onClicked(&owner, [&] { clicks << QStringLiteral("cube"); });
  object("target").onClicked(&owner, [&] { clicks << QStringLiteral("target"); });
  object("knob").onClicked(&owner, [&] { clicks << QStringLiteral("knob"); });
  view.onTapped(&owner, [&](const Hit& hit) { taps << hit.model.name(); });
  ASSERT_TRUE(drawn());
  tap(object("cube").screenPosition());  // made pickable by onClicked
  tap(object("knob").screenPosition());
  tap(object("target").screenPosition());
  tap({20, 20});  // nothing there
  EXPECT_EQ(clicks, (QStringList{"cube", "knob", "target"}));
  EXPECT_EQ(taps, (QStringList{"cube", "knob", "target"}));
  // The same handlers through the automation's tap of a named object.
  synthetic_input::click(*window, object("knob"));
  EXPECT_EQ(clicks.last(), QStringLiteral("knob"));
}

TEST_F(SceneViewTest, HandlersEndWithTheirOwner) {
  int clicks = 0;
  {
    QObject owner;
    object("target").onClicked(&owner, [&] { ++clicks; });
  }
  tap(object("target").screenPosition());
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace facets::testing
