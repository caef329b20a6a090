// Physics bodies through Node: pushes and contact reports, in a running
// physics world.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "platform/scene_view.h"
#include "platform/stage_fixture.h"

namespace facets::testing {
namespace {

class PhysicsTest : public DrawnStageFixture {
 protected:
  void SetUp() override {
    DrawnStageFixture::SetUp();
    open(QStringLiteral("physics"));
    ASSERT_TRUE(drawn());
  }
  // Lets the world run for about `ms` of real time, or until `done`.
  void run(int ms, const std::function<bool()>& done = nullptr) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !(done && done())) {
      frame();
      QTest::qWait(10);
    }
  }
};

TEST_F(PhysicsTest, APushByForceOrImpulseHonoursTheMassAnAccelerationIgnoresIt) {
  struct Case {
    const char* how;
    Node::Push push;
    double lightOverHeavy;  // how much farther the light body goes
  };
  const Case cases[] = {
      {"force", Node::Push::Force, 4},
      {"impulse", Node::Push::Impulse, 4},
      {"acceleration", Node::Push::Acceleration, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    open(QStringLiteral("physics"));
    ASSERT_TRUE(drawn());
    Node light = object("light"), heavy = object("heavy");
    const float lightZ = light.position3D().z(), heavyZ = heavy.position3D().z();
    const QVector3D v = c.push == Node::Push::Impulse ? QVector3D(0, 0, -400) : QVector3D(0, 0, -30000);
    light.push(v, c.push);
    heavy.push(v, c.push);
    run(600);
    const double lightMove = lightZ - light.position3D().z(), heavyMove = heavyZ - heavy.position3D().z();
    ASSERT_GT(heavyMove, 1.0);
    EXPECT_NEAR(lightMove / heavyMove, c.lightOverHeavy, 0.25 * c.lightOverHeavy);
  }
  EXPECT_FALSE(log.lines.join(QLatin1Char('\n')).contains(QStringLiteral("cannot be pushed")));
  object("view").push({0, 0, 1});
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>view is not a dynamic body: it cannot be pushed")));
}

TEST_F(PhysicsTest, AContactReportNamesTheOtherBodyOnceAsTheyStartTouching) {
  QObject owner;
  QStringList contacts;
  Node walker = object("walker"), ball = object("ball");
  walker.onContact(&owner, [&](Node other) {
    contacts << other.name();
    other.push({0, 0, -50000}, Node::Push::Acceleration);  // kicked away along -z
  });
  const float ballZ = ball.position3D().z();
  // The kinematic walker moves towards the ball, 8 units a frame.
  run(4000, [&] {
    const QVector3D p = walker.position3D();
    if (p.x() > 0) walker.setPosition3D(p - QVector3D(8, 0, 0));
    return !contacts.isEmpty() && ball.position3D().z() < ballZ - 20;
  });
  EXPECT_EQ(contacts, QStringList{"ball"});
  EXPECT_LT(ball.position3D().z(), ballZ - 20);
}

TEST_F(PhysicsTest, ADynamicBodyPlacedByCodeGoesThere) {
  // The physics world owns a dynamic body's transform: a plain position
  // change would be ignored.
  Node light = object("light");
  light.setPosition3D({-300, 0, 100});
  light.setEulerRotation({0, 30, 0});
  run(300);
  expectNear(light.position3D(), {-300, 0, 100}, 0.5f);
  EXPECT_NEAR(light.eulerRotation().y(), 30, 0.5);
}

TEST_F(PhysicsTest, APickNamesTheBodyThatHoldsTheModelHit) {
  const SceneView view = SceneView::findIn(root());
  const std::optional<Hit> hit = view.pick(object("ball").screenPosition());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->model, object("ballModel"));
  EXPECT_EQ(hit->object, object("ball"));
}

}  // namespace
}  // namespace facets::testing
