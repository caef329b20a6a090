#pragma once
// A video player whose play time runs with the frame clock: tests step
// frames and see the clip advance exactly as far.
#include <QMap>
#include <QUrl>
#include <vector>

#include "platform/video.h"

namespace facets::testing {

class FakeVideo : public Video {
 public:
  struct Player;
  std::unique_ptr<VideoPlayer> newPlayer() override;

  double length = 20;          // seconds, of every clip
  double prepareSeconds = 0.5;  // from open() to prepared
  std::vector<Player*> players;  // live players, in creation order
};

struct FakeVideo::Player : VideoPlayer {
  explicit Player(FakeVideo& owner) : owner(owner) {}
  ~Player() override;
  void open(const QUrl& clip, bool loop, QObject* area) override;
  bool prepared() const override;
  void play() override;
  void pause() override;
  bool playing() const override { return playing_; }
  void setAudioPaused(bool paused) override { audioPaused_ = paused; }
  bool audioPaused() const override { return audioPaused_; }
  double time() const override;
  double length() const override { return prepared() ? owner.length : 0; }
  bool pictureShown() const override { return time() > 0; }

  FakeVideo& owner;
  QUrl clip;
  bool loop = false;
  QObject* area = nullptr;

 private:
  double openedAt_ = 0;
  double playedBefore_ = 0;  // seconds played before the current run
  double startedAt_ = 0;
  bool playing_ = false;
  bool audioPaused_ = true;
};

}  // namespace facets::testing
