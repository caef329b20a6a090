#pragma once
// A fixture that runs the app's real screens offscreen with fake services, a
// fresh data folder, a fresh app state and a hand-stepped frame clock.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

#include "platform/node.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "support/fakes.h"
#include "support/log_capture.h"

class QQmlEngine;

namespace facets::testing {

// One engine for the whole test program: the layout kit's singletons live
// in it.
QQmlEngine& engine();

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Window size for the next screens (default 1280x720).
  void resize(int w, int h);
  // Loads a screen at once, as the end of a frame would.
  void open(const QString& screen);
  // Steps frames of 1/60 s covering `seconds`.
  void step(double seconds);
  void frame(double dt = 1.0 / 60.0);

  QString screen() const { return stage->currentName(); }
  // An object of the current screen, shown or not.
  Node object(const QString& name) const;
  // A real pointer click at the centre of a shown object; false when it is
  // not shown.
  bool tap(const QString& name);
  void pressBack();
  QString path(const QString& fileName) const { return dataDir.path() + QLatin1Char('/') + fileName; }

  QTemporaryDir dataDir;
  FakeServices fakes{dataDir.path()};  // bound for the whole test
  Config& settings = fakes.settings;
  FakeHttp& http = fakes.http;
  FakeAnalytics& analytics = fakes.analytics;
  FakeBrowser& browser = fakes.browser;
  FakeClock& clock = fakes.clock;
  FakeRandom& random = fakes.random;
  FakePicker& picker = fakes.picker;
  FakeMicrophone& microphone = fakes.microphone;
  FakeSpeaker& speaker = fakes.speaker;
  FakeVideo& video = fakes.video;
  Services& context = fakes.context;
  LogCapture log;
  std::unique_ptr<QQuickWindow> window;
  std::unique_ptr<Stage> stage;
};

}  // namespace facets::testing
