#include "support/fake_video.h"

#include <algorithm>
#include <cmath>

#include "platform/task.h"

namespace facets::testing {
namespace {

double now() { return Scheduler::instance().now(); }

}  // namespace

std::unique_ptr<VideoPlayer> FakeVideo::newPlayer() {
  auto player = std::make_unique<Player>(*this);
  players.push_back(player.get());
  return player;
}

FakeVideo::Player::~Player() { std::erase(owner.players, this); }

void FakeVideo::Player::open(const QUrl& c, bool l, QObject* a) {
  clip = c;
  loop = l;
  area = a;
  openedAt_ = now();
}

bool FakeVideo::Player::prepared() const { return !clip.isEmpty() && now() - openedAt_ >= owner.prepareSeconds; }

void FakeVideo::Player::play() {
  if (playing_) return;
  playing_ = true;
  startedAt_ = now();
}

void FakeVideo::Player::pause() {
  if (!playing_) return;
  playedBefore_ += now() - startedAt_;
  playing_ = false;
}

double FakeVideo::Player::time() const {
  double t = playedBefore_ + (playing_ ? now() - startedAt_ : 0);
  if (loop && owner.length > 0) t = std::fmod(t, owner.length);
  return std::min(t, owner.length);
}

}  // namespace facets::testing
