#include "shell/stream_video.h"

#include <cmath>

#include "platform/log.h"
#include "platform/services.h"

namespace facets {

StreamVideo::StreamVideo(QObject* parent) : Behaviour(parent) {}
StreamVideo::~StreamVideo() {
  playTask_.clear();
  videoPlayer.reset();
}

QUrl StreamVideo::clipUrl(const QString& name) {
  return QUrl(services().contentBase + QStringLiteral("/lesson/") + name + QStringLiteral(".webm"));
}

void StreamVideo::start() {
  const Node panel = host();
  image = panel.find(QStringLiteral("image"));
  loading = panel.find(QStringLiteral("loading"));
  PlayBTN = panel.find(QStringLiteral("PlayBTN"));
  PauseBTN = panel.find(QStringLiteral("PauseBTN"));
  progressBar = panel.find(QStringLiteral("progressBar"));
  videoObj = videoObjItem_ ? Node(videoObjItem_) : panel;
}

// Shown and hidden are seen at the frame step: showing the panel starts the
// play task, hiding it ends the task and pauses the clip.
void StreamVideo::update(float dt) {
  (void)dt;
  const bool shown = host().shown();
  if (shown == shown_) return;
  shown_ = shown;
  if (shown) enable();
  else disable();
}

void StreamVideo::enable() {
  if (!activated_) {
    activated_ = true;
    show(loadingShown_, true);
  }
  log::write(QStringLiteral("<facets>ENABLE!"));
  playTask_.clear();
  playTask_.start(play());
}

void StreamVideo::disable() {
  playTask_.clear();
  if (videoPlayer) {
    videoPlayer->pause();
    videoPlayer->setAudioPaused(true);
  }
}

Task StreamVideo::play() {
  // 1.
  show(playShown_, videoToPlay != QLatin1String("intro_2"));
  tasks().start(hideLater(Button::Play));
  // 2. One player and audio output per panel, kept while it lives.
  if (!videoPlayer) {
    if (!services().video) {
      log::write(QStringLiteral("<facets>no video player"));
      co_return;
    }
    videoPlayer = services().video->newPlayer();
    videoPlayer->setAudioPaused(true);
    videoPlayer->open(clipUrl(videoToPlay), true, image.object());
  }
  // 3.
  if (!videoPlayer->prepared()) co_await seconds(1);
  // 4.
  videoPlayer->play();
  show(loadingShown_, false);
  videoPlayer->setAudioPaused(false);
  length_ = float(videoPlayer->length());
  // 5.
  for (;;) {
    if (!videoPlayer->playing() && playingVideo) {
      log::write(QStringLiteral("<facets>Done Playing Video"));
      co_return;
    }
    const double played = std::floor(videoPlayer->time());
    if (videoToPlay == QLatin1String("intro_2") && played > 14) {
      log::write(QStringLiteral("<facets>FIM!!!"));
      videoObj.hide();
    }
    co_await nextFrame();
    // The length is known once the clip is loaded.
    if (!(length_ > 0)) length_ = float(videoPlayer->length());
    if (length_ > 0) {
      const double fill = std::floor(videoPlayer->time()) / length_;
      if (fill != progress_) {
        progress_ = fill;
        emit progressChanged();
      }
    }
  }
}

Task StreamVideo::hideLater(Button button) {
  co_await seconds(2);
  show(button == Button::Play ? playShown_ : pauseShown_, false);
}

void StreamVideo::show(bool& shown, bool on) {
  if (shown == on) return;
  shown = on;
  emit buttonsChanged();
}

void StreamVideo::showButtons(bool play, bool pause) {
  if (playShown_ == play && pauseShown_ == pause) return;
  playShown_ = play;
  pauseShown_ = pause;
  emit buttonsChanged();
}

void StreamVideo::PlayPauseVideo() {
  if (!videoPlayer) return;
  if (videoPlayer->playing()) {
    videoPlayer->pause();
    videoPlayer->setAudioPaused(true);
    showButtons(true, false);
    playingVideo = false;
  } else {
    videoPlayer->play();
    videoPlayer->setAudioPaused(false);
    showButtons(false, true);
    tasks().start(hideLater(Button::Pause));
    playingVideo = true;
  }
}

void StreamVideo::StopVideo() {
  log::write(QStringLiteral("<facets>STOP VIDEO"));
  if (videoPlayer) {
    videoPlayer->pause();
    videoPlayer->setAudioPaused(true);
  }
  showButtons(true, false);
}

}  // namespace facets
