#include "support/app_fixture.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTest>

#include "app/types.h"
#include "core/pure/data_model.h"
#include "platform/background.h"
#include "platform/metrics.h"
#include "platform/synthetic_input.h"
#include "platform/task.h"
#include "shell/screen_table.h"

namespace facets::testing {

QQmlEngine& engine() {
  static QQmlEngine* e = [] {
    auto* created = new QQmlEngine;
    registerAppTypes(*created);
    return created;
  }();
  return *e;
}

void AppFixture::SetUp() {
  ASSERT_TRUE(dataDir.isValid());
  appState() = DataModel();
  Scheduler::instance().reset();
  window = std::make_unique<QQuickWindow>();
  resize(1280, 720);
  window->show();
  Metrics::instance().track(window.get());
  stage = std::make_unique<Stage>(engine(), *window, screenTable());
  // Tests tap at once after a load; the guard has tests of its own.
  stage->setTapGuard(0);
}

void AppFixture::TearDown() {
  stage.reset();
  background::waitForIdle(30000);  // work of the screen, before its data folder goes
  window.reset();
  engine().clearComponentCache();
  Scheduler::instance().reset();
}

void AppFixture::resize(int w, int h) {
  window->setMinimumSize(QSize(0, 0));
  window->setMaximumSize(QSize(16777215, 16777215));
  window->resize(w, h);
  window->setMinimumSize(QSize(w, h));
  window->setMaximumSize(QSize(w, h));
  // The platform tells the window (and the layouts' metrics) of its new size.
  QCoreApplication::processEvents();
}

void AppFixture::open(const QString& name) {
  stage->load(name);
  stage->applyPendingLoad();
}

void AppFixture::frame(double dt) { stage->frame(dt); }

void AppFixture::step(double seconds) {
  const int frames = int(seconds * 60.0 + 0.5);
  for (int n = 0; n < frames; ++n) frame();
}

Node AppFixture::object(const QString& name) const {
  return stage->current() ? stage->current()->root().find(name) : Node();
}

bool AppFixture::tap(const QString& name) {
  Node n = stage->current() ? stage->current()->root().findShown(name) : Node();
  if (!n) return false;
  window->grabWindow();  // lays out positioners, as a rendered frame would
  synthetic_input::click(*window, n);
  return true;
}

void AppFixture::pressBack() { QTest::keyClick(window.get(), Qt::Key_Escape); }

}  // namespace facets::testing
