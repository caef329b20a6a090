/*
 * Plays clips through QMediaPlayer, drawing into a layout's video area and sounding through an
 * audio output when a device exists. open() connects the area, starts the wait for a first picture
 * and sets the source, while play() is a separate call. Players enter a shared set when built and
 * leave it when destroyed; busy() counts those in it that play or still wait for a picture.
 */
#include "platform/video.h"

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <set>

#include "platform/log.h"
#include "platform/whole_file.h"

namespace facets {
namespace {

// The GStreamer backend reads files, not resources: a shipped clip is
// played from a copy in the cache folder, made once.
QUrl playable(const QUrl& clip) {
  if (clip.scheme() != QLatin1String("qrc")) return clip;
  // qrc:/a/b.mp4 is read as :/a/b.mp4 and copied to clips/b.mp4. The folders are dropped, so
  // shipped clips need distinct file names.
  const QFileInfo resource(QLatin1Char(':') + clip.path());
  QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  const QString path = dir + QStringLiteral("/clips/") + resource.fileName();
  // A missing or partly written copy differs in size and is written again.
  if (QFileInfo(path).size() != resource.size()) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile in(resource.filePath());
    QString why;
    if (!in.open(QIODevice::ReadOnly)) why = in.errorString();
    if (!why.isEmpty() || !whole_file::write(path, in.readAll(), &why)) {
      log::write(QStringLiteral("<facets>video: cannot copy %1 to %2: %3").arg(clip.toString(), path, why));
      // A failed copy still hands the player the original address, and the player reports any
      // error of its own.
      return clip;
    }
  }
  return QUrl::fromLocalFile(path);
}

class QtVideoPlayer;
std::set<const QtVideoPlayer*>& livePlayers() {
  static std::set<const QtVideoPlayer*> players;  // main thread only
  return players;
}

class QtVideoPlayer : public VideoPlayer {
 public:
  QtVideoPlayer() {
    livePlayers().insert(this);
    // No device, no output: the clip plays silently.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
      audio_ = std::make_unique<QAudioOutput>();
      // Muted from the start, to agree with audioPaused_.
      audio_->setMuted(true);
    }
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_, [](QMediaPlayer::Error, const QString& why) {
      log::write(QStringLiteral("<facets>video: ") + why);
    });
  }
  ~QtVideoPlayer() override {
    livePlayers().erase(this);
    player_.stop();
  }

  void open(const QUrl& clip, bool loop, QObject* area) override {
    player_.setVideoOutput(area);
    pictureShown_ = false;
    opened_.start();
    // One watch of the area's pictures, whichever clip it shows.
    QObject::disconnect(pictureWatch_);
    // Without a sink pictureShown_ stays false, so waitingForPicture ends by its time limit or by
    // an error.
    if (auto* sink = area ? area->property("videoSink").value<QVideoSink*>() : nullptr) {
      // With player_ as the context object the connection ends when player_ does, so the captured
      // `this` is not used afterwards.
      pictureWatch_ = QObject::connect(sink, &QVideoSink::videoFrameChanged, &player_, [this](const QVideoFrame& frame) {
        // Once true it stays true until the next open(), even if an invalid frame follows.
        pictureShown_ = pictureShown_ || frame.isValid();
      });
    }
    if (audio_) player_.setAudioOutput(audio_.get());
    player_.setLoops(loop ? QMediaPlayer::Infinite : 1);
    player_.setSource(playable(clip));
    if (player_.audioTracks().size() > 0) player_.setActiveAudioTrack(0);
  }
  bool prepared() const override {
    const auto s = player_.mediaStatus();
    // A clip played to its end still counts as prepared.
    return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::BufferingMedia ||
           s == QMediaPlayer::EndOfMedia;
  }
  void play() override { player_.play(); }
  void pause() override { player_.pause(); }
  bool playing() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
  // Only mutes: the clip's time runs on. The flag is kept apart from the output so that
  // audioPaused() answers the same without a device.
  void setAudioPaused(bool paused) override {
    audioPaused_ = paused;
    if (audio_) audio_->setMuted(paused);
  }
  bool audioPaused() const override { return audioPaused_; }
  double time() const override { return double(player_.position()) / 1000.0; }
  double length() const override { return double(player_.duration()) / 1000.0; }
  bool pictureShown() const override { return pictureShown_; }
  // Opened a moment ago, and its first picture has not come yet.
  bool waitingForPicture() const {
    // The timer is invalid until the first open(), so a new player is not waiting.
    return opened_.isValid() && !pictureShown_ && player_.error() == QMediaPlayer::NoError &&
           !opened_.hasExpired(kPictureWaitMs);
  }

 private:
  std::unique_ptr<QAudioOutput> audio_;  // outlives the player
  QMediaPlayer player_;
  bool audioPaused_ = true;
  bool pictureShown_ = false;
  QMetaObject::Connection pictureWatch_;
  QElapsedTimer opened_;
  static constexpr qint64 kPictureWaitMs = 3000;
};

}  // namespace

std::unique_ptr<VideoPlayer> QtVideo::newPlayer() { return std::make_unique<QtVideoPlayer>(); }

int QtVideo::busy() {
  const auto& players = livePlayers();
  // A player that plays while its first picture is still due counts once.
  return int(std::count_if(players.begin(), players.end(),
                           [](const QtVideoPlayer* p) { return p->playing() || p->waitingForPicture(); }));
}

}  // namespace facets
