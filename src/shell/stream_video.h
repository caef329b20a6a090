#pragma once
// StreamVideo: the video panel. Plays one shipped clip, looping, with its
// sound, in the panel's picture area; a play and a pause button that hide
// themselves after 2 s and a bar that fills in whole-second steps. The clip
// "intro_2" starts without the play button, plays by itself and closes its
// panel once 15 s have played.
//
// Its objects are the panel's own, found by name inside the object it is
// declared in: "image" (a VideoOutput), "loading", "PlayBTN", "PauseBTN",
// "progressBar" (with a `fill` of 0 to 1). What they show follows the
// properties below, which the panel binds.
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "platform/behaviour.h"
#include "platform/video.h"

namespace facets {

class StreamVideo : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
  // The clip's name among the shipped clips ("intro_2").
  Q_PROPERTY(QString videoToPlay MEMBER videoToPlay)
  // The panel the "intro_2" rule hides; by default the panel itself.
  Q_PROPERTY(QObject* videoObj MEMBER videoObjItem_)
  // "loading", "PlayBTN" and "PauseBTN" shown, and the fill of "progressBar".
  Q_PROPERTY(bool loadingShown READ loadingShown NOTIFY buttonsChanged)
  Q_PROPERTY(bool playShown READ playShown NOTIFY buttonsChanged)
  Q_PROPERTY(bool pauseShown READ pauseShown NOTIFY buttonsChanged)
  Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
 public:
  explicit StreamVideo(QObject* parent = nullptr);
  ~StreamVideo() override;

  Node image;
  QString videoToPlay;
  std::unique_ptr<VideoPlayer> videoPlayer;
  int videoSource = 0;  // not used
  Node videoObj;
  Node loading;
  Node PlayBTN, PauseBTN;
  Node progressBar;
  QString videoLink;  // not used
  bool playingVideo = false;

  void start() override;
  void update(float dt) override;

  Q_INVOKABLE void PlayPauseVideo();
  Q_INVOKABLE void StopVideo();

  // The address of a shipped clip.
  static QUrl clipUrl(const QString& name);
  // The play task is running.
  bool playTaskRunning() const { return playTask_.running() > 0; }

  bool loadingShown() const { return loadingShown_; }
  bool playShown() const { return playShown_; }
  bool pauseShown() const { return pauseShown_; }
  double progress() const { return progress_; }

 private:
  enum class Button { Play, Pause };
  Task play();
  Task hideLater(Button button);
  void show(bool& shown, bool on);
  // The play button shown or the pause button, each or neither.
  void showButtons(bool play, bool pause);
  void enable();
  void disable();

  QPointer<QObject> videoObjItem_;
  TaskScope playTask_;
  bool activated_ = false;  // the panel has been shown once
  bool shown_ = false;      // the panel was shown at the last frame
  float length_ = 0;        // of the clip, in seconds
  bool loadingShown_ = false;
  bool playShown_ = true;
  bool pauseShown_ = false;
  double progress_ = 0;

 signals:
  void buttonsChanged();
  void progressChanged();
};

}  // namespace facets
