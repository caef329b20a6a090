#include "platform/frame_driver.h"

#include <QAnimationDriver>
#include <QCoreApplication>

#include "platform/background.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/video.h"

namespace facets {

class VirtualAnimationDriver : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return qint64(ms_); }
  void step(double seconds) {
    ms_ += seconds * 1000.0;
    advance();
  }

 private:
  double ms_ = 0;
};

namespace {
VirtualAnimationDriver* virtualClock = nullptr;
}

void FrameDriver::prepareVirtualTime() {
  if (virtualClock) return;
  virtualClock = new VirtualAnimationDriver;  // lives as long as the process
  virtualClock->install();
}

FrameDriver::FrameDriver(Stage& stage, bool virtualTime) : stage_(stage), virtual_(virtualTime) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FrameDriver::tick);
  if (virtual_) {
    prepareVirtualTime();
    animation_ = virtualClock;
  }
}

FrameDriver::~FrameDriver() = default;

void FrameDriver::start() {
  clock_.start();
  timer_.start(virtual_ ? 0 : 16);
}

void FrameDriver::stop() { timer_.stop(); }

void FrameDriver::runFrame(double dt) {
  if (beforeFrame_) beforeFrame_(dt);
  if (!timer_.isActive()) return;  // the automation may have ended the run
  stage_.frame(dt);
  if (animation_) animation_->step(dt);
}

void FrameDriver::tick() {
  if (!virtual_) {
    const double dt = std::min(0.25, clock_.nsecsElapsed() / 1e9);
    clock_.restart();
    runFrame(dt);
    return;
  }
  if (QtVideo::busy() > 0) {
    // One frame per 1/60 s of real time, the event loop free in between.
    if (!videoClock_.isValid()) {
      videoClock_.start();
      videoFrames_ = 0;
    }
    const qint64 due = qint64(double(videoFrames_) * kVirtualFrame * 1000.0);
    const qint64 early = due - videoClock_.elapsed();
    if (early > 0) {
      timer_.setInterval(int(early));
      return;
    }
    if (timer_.interval() != 0) timer_.setInterval(0);
    ++videoFrames_;
    QCoreApplication::sendPostedEvents();
    runFrame(kVirtualFrame);
    return;
  }
  videoClock_.invalidate();
  if (timer_.interval() != 0) timer_.setInterval(0);
  // Batches of virtual frames, returning to the event loop every few
  // milliseconds so that the window still renders and events arrive.
  QElapsedTimer batch;
  batch.start();
  do {
    const Http* http = services().http;
    if ((http && http->inFlight() > 0) || background::inFlight() > 0) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      runFrame(kVirtualFrame);
      return;
    }
    // Calls queued by the last frame (an animation that starts is one) are
    // delivered before the next, as the event loop would between frames.
    QCoreApplication::sendPostedEvents();
    runFrame(kVirtualFrame);
  } while (timer_.isActive() && batch.elapsed() < 8);
}

}  // namespace facets
