#pragma once
// The stage over the platform's test layouts (tests/platform/layouts) in a
// window of its own, with a hand-stepped frame clock and no app.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <memory>

#include "platform/probe.h"
#include "platform/stage.h"
#include "support/log_capture.h"

namespace facets::testing {

class StageFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a screen at once, as the end of a frame would.
  void open(const QString& screen);
  void frame(double dt = 1.0 / 60.0);
  QString screen() const { return stage->currentName(); }
  Node object(const QString& name) const;
  Node root() const { return stage->current() ? stage->current()->root() : Node(); }
  // The probe of this name on the current screen.
  Probe* probe(const QString& name) const;

  LogCapture log;
  std::unique_ptr<QQuickWindow> window;
  std::unique_ptr<Stage> stage;
};

// For scenes that draw: waits until the window has drawn a frame.
class DrawnStageFixture : public StageFixture {
 protected:
  void SetUp() override;
  // Processes events until a frame is drawn (and the views' cameras know the
  // window), at most two seconds.
  bool drawn();
};

void expectNear(const QVector3D& actual, const QVector3D& expected, float tolerance = 1e-2f);

}  // namespace facets::testing
