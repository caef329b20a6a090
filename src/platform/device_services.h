#pragma once
// The gallery picker, microphone and speaker of this device. Scripted
// answers (automation) come first; without a gallery, an input or an output
// device they answer as a device that has none.
#include <QObject>
#include <memory>

#include "platform/services.h"

class QAudioSource;
class QIODevice;
class QSoundEffect;

namespace facets {

// The system file dialog, for one picture, starting in the Pictures folder:
// a layout of the kit (a `+android` variant may stand beside it).
inline constexpr const char* kGalleryDialog = "qrc:/Facets/Ui/GalleryPicker.qml";
class DevicePicker : public Picker {
 protected:
  void pickFromDevice(std::function<void(std::optional<PickedPicture>)> done) override;
};

// A picked picture that is no local file (Android gives content://
// addresses) as a file of `cacheDir`: a copy named "picked-" + a number + the
// suffix of its decoded format (".jpg", ".png"), which the name rules of the
// student's files take. Nothing when it cannot be read or is no picture.
std::optional<QString> localCopyOfPicked(const QString& source, const QString& cacheDir);

// The orientation code (0-7, see PickedPicture) of a picture file's EXIF
// orientation; 0 without one.
int orientationCodeOf(const QString& path);

// The default input device.
class DeviceMicrophone : public Microphone {
 public:
  DeviceMicrophone();
  ~DeviceMicrophone() override;
  bool hasDevice() const override;

 protected:
  bool startDevice(int sampleRate, std::size_t maxSamples) override;
  std::vector<float> stopDevice() override;
  float deviceLevel() const override { return level_; }
  // Android: the RECORD_AUDIO permission, asked of the student when not yet
  // given. Elsewhere recording is allowed.
  void askDevice(std::function<void(bool granted)> done) override;

 private:
  void capture();

  std::unique_ptr<QAudioSource> source_;
  QIODevice* input_ = nullptr;
  std::vector<float> captured_;
  std::size_t maxSamples_ = 0;
  int sampleRate_ = 0;
  double position_ = 0;  // in device frames, of the next sample kept
  qint64 framesRead_ = 0;
  float level_ = 0;  // of the last chunk read
};

// The default output device.
class DeviceSpeaker : public Speaker {
 public:
  DeviceSpeaker();
  ~DeviceSpeaker() override;
  void play(const QUrl& clip) override;

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace facets
