/*
 * Builds a fresh window and stage for each test and takes them down again, so that no screen or
 * hook reaches the next one. A screen opens in two steps, a load request and its application,
 * which run here back to back instead of waiting for a frame to end. Lookups then go through the
 * current screen. Tests that need pixels also wait for the window to be exposed and for a swapped
 * frame.
 */
#include "platform/stage_fixture.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QTest>

#include "support/app_fixture.h"
#include "platform/task.h"

namespace facets::testing {
namespace {

// One layout can serve as several screens: a screen is a name and a place.
std::vector<ScreenEntry> table() {
  const auto at = [](const char* file) { return QUrl(QStringLiteral("qrc:/platform/layouts/") + QLatin1String(file)); };
  return {
      {QStringLiteral("frames"), at("frames.qml")},  {QStringLiteral("next"), at("next.qml")},
      {QStringLiteral("shapes"), at("shapes.qml")},  {QStringLiteral("one"), at("back.qml")},
      {QStringLiteral("two"), at("back.qml")},       {QStringLiteral("three"), at("back.qml")},
      {QStringLiteral("scene"), at("scene.qml")},    {QStringLiteral("physics"), at("physics.qml")},
  };
}

}  // namespace

void StageFixture::SetUp() {
  registerProbe();
  Scheduler::instance().reset();
  Probe::notes.clear();
  Probe::opening = nullptr;
  Probe::eachUpdate = nullptr;
  window = std::make_unique<QQuickWindow>();
  window->resize(1280, 720);
  window->show();
  stage = std::make_unique<Stage>(engine(), *window, table());
  stage->setTapGuard(0);  // taps at once after a load
}

void StageFixture::TearDown() {
  // The stage was built on *window, so it goes before the window does.
  stage.reset();
  window.reset();
  Scheduler::instance().reset();
  Probe::opening = nullptr;
  Probe::eachUpdate = nullptr;
}

void StageFixture::open(const QString& name) {
  stage->load(name);
  stage->applyPendingLoad();
}

void StageFixture::frame(double dt) { stage->frame(dt); }

Node StageFixture::object(const QString& name) const { return root().find(name); }

Probe* StageFixture::probe(const QString& name) const {
  if (!stage->current()) return nullptr;
  // qobject_cast gives null for other kinds of behaviour and for a null pointer, so both are
  // passed over.
  for (const auto& b : stage->current()->behaviours())
    if (auto* p = qobject_cast<Probe*>(b.data()); p && p->objectName() == name) return p;
  return nullptr;
}

void DrawnStageFixture::SetUp() {
  StageFixture::SetUp();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

bool DrawnStageFixture::drawn() {
  bool swapped = false;
  const auto connection = QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
  // Asks for a frame even if nothing in the scene has changed; otherwise the swap might not come
  // before the two seconds are up.
  window->update();
  QElapsedTimer clock;
  clock.start();
  while (!swapped && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // The handler writes to a local variable, so it must be gone before this function returns.
  QObject::disconnect(connection);
  return swapped;
}

void expectNear(const QVector3D& actual, const QVector3D& expected, float tolerance) {
  EXPECT_NEAR(actual.x(), expected.x(), tolerance);
  EXPECT_NEAR(actual.y(), expected.y(), tolerance);
  EXPECT_NEAR(actual.z(), expected.z(), tolerance);
}

}  // namespace facets::testing
