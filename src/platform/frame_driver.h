#pragma once
// Drives the stage's frames. Real time: a frame about every 16 ms with the
// measured duration. Virtual time: frames of exactly 1/60 s as fast as the
// machine allows, Qt Quick's animations following the same clock; while a
// network request or background work is in flight, frames wait for it in
// real time so that virtual time does not race ahead of it, and while a real
// video player loads or plays, virtual frames keep pace with real time, so
// that its pictures arrive.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace facets {

class Stage;
class VirtualAnimationDriver;

class FrameDriver : public QObject {
  Q_OBJECT
 public:
  static constexpr double kVirtualFrame = 1.0 / 60.0;

  FrameDriver(Stage& stage, bool virtualTime);
  // Virtual time takes over Qt Quick's animation clock; call it before the
  // first window exists, or the window's own clock is installed first.
  static void prepareVirtualTime();
  ~FrameDriver() override;

  // Runs before each frame, between frames (input, automation).
  void setBeforeFrame(std::function<void(double dt)> fn) { beforeFrame_ = std::move(fn); }
  void start();
  void stop();
  bool virtualTime() const { return virtual_; }

 private:
  void tick();
  void runFrame(double dt);

  Stage& stage_;
  bool virtual_;
  QTimer timer_;
  QElapsedTimer clock_;
  VirtualAnimationDriver* animation_ = nullptr;
  // Since when a video has played, and the frames run meanwhile.
  QElapsedTimer videoClock_;
  long videoFrames_ = 0;
  std::function<void(double)> beforeFrame_;
};

}  // namespace facets
