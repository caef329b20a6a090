#pragma once
// Video playback with sound, behind an interface: main() gives the real
// player (QtMultimedia, video.cpp), tests a fake whose play time steps with
// the frame clock. Without an audio output device a clip plays silently.
#include <QUrl>
#include <memory>

class QObject;

namespace facets {

class VideoPlayer {
 public:
  virtual ~VideoPlayer() = default;
  // The clip to play, looping or not; preparing it starts at once. The
  // picture goes to `area`, a layout's video area (a VideoOutput).
  virtual void open(const QUrl& clip, bool loop, QObject* area) = 0;
  virtual bool prepared() const = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual bool playing() const = 0;
  // The sound goes to an audio output that starts paused.
  virtual void setAudioPaused(bool paused) = 0;
  virtual bool audioPaused() const = 0;
  // Seconds played into the clip, and its length (0 until known).
  virtual double time() const = 0;
  virtual double length() const = 0;
  // A picture of the clip has reached the area.
  virtual bool pictureShown() const = 0;
};

class Video {
 public:
  virtual ~Video() = default;
  virtual std::unique_ptr<VideoPlayer> newPlayer() = 0;
};

// QMediaPlayer with a QAudioOutput on the default device, when there is one.
class QtVideo : public Video {
 public:
  std::unique_ptr<VideoPlayer> newPlayer() override;
  // How many of its players are playing now or wait for their first
  // picture (for at most 3 s after opening a clip). A real player runs in
  // real time: virtual frames keep pace with it meanwhile (FrameDriver).
  static int busy();
};

}  // namespace facets
