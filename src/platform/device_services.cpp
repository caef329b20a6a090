/*
 * Connects the app to the device's picture dialog, microphone and speaker. A pick runs through a
 * PickSession, which turns the dialog's signals or the back key into one answer, copying a picture
 * that is not a local file into the cache. A recording runs from startDevice() through capture(),
 * called whenever bytes arrive, to stopDevice(), which hands over the mono samples. The speaker
 * keeps one sound effect and reuses it for each clip.
 */
#include "platform/device_services.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMediaDevices>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSoundEffect>
#include <QStandardPaths>

#include "platform/audio_level.h"
#include "platform/log.h"
#include "platform/stage.h"

#ifdef Q_OS_ANDROID
#include <QCoreApplication>
#include <QFuture>
#include <QtCore/private/qandroidextras_p.h>
#endif

namespace facets {
namespace {

// The dialog lives as long as one pick; its answer goes to `done` once.
class PickSession : public QObject {
  Q_OBJECT
 public:
  // The session becomes the dialog's parent, so deleting the session deletes the dialog with it.
  PickSession(QObject* dialog, std::function<void(std::optional<PickedPicture>)> done)
      : dialog_(dialog), done_(std::move(done)) {
    dialog_->setParent(this);
  }
 public slots:
  void accepted() {
    const QUrl url = dialog_->property("selectedFile").toUrl();
    std::optional<QString> path;
    if (url.isLocalFile())
      path = url.toLocalFile();
    else if (!url.isEmpty())
      path = localCopyOfPicked(url.toString(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    // An empty URL is answered like a cancel, without a log line; a URL that gave no usable path
    // is logged first.
    if (!path || path->isEmpty()) {
      if (!url.isEmpty()) log::write(QStringLiteral("<facets>picked picture unreadable: ") + url.toString());
      finish(std::nullopt);
      return;
    }
    finish(PickedPicture{*path, orientationCodeOf(*path)});
  }
  void rejected() { finish(std::nullopt); }
  // The back key: the dialog closes as its cancel button closes it; false
  // when it has closed already.
  bool cancel() {
    if (!done_) return false;
    // If reject() emits rejected() at once, finish() has already run when the next line calls it
    // again, and that second call does nothing. If it emits nothing, the next line still delivers
    // the answer.
    QMetaObject::invokeMethod(dialog_, "reject");
    finish(std::nullopt);
    return true;
  }

 private:
  void finish(std::optional<PickedPicture> answer) {
    if (!done_) return;
    // The callback is moved out and cleared before it runs, so a signal that arrives during the
    // call finds done_ empty. Deletion is deferred because this may be running inside a signal of
    // the dialog, which the session owns.
    auto done = std::move(done_);
    done_ = nullptr;
    deleteLater();
    done(std::move(answer));
  }
  QObject* dialog_;
  std::function<void(std::optional<PickedPicture>)> done_;
};

// Connects by signature text, since the dialog comes from QML and has no C++ type here. A
// signature that is not found has index -1, and the result is then false with nothing connected.
bool connectSignal(QObject* from, const char* signal, QObject* to, const char* slot) {
  const int s = from->metaObject()->indexOfSignal(signal);
  const int r = to->metaObject()->indexOfSlot(slot);
  return s >= 0 && r >= 0 && QObject::connect(from, from->metaObject()->method(s), to, to->metaObject()->method(r));
}

}  // namespace

// Copies the picture under a unique name without a suffix, detects the format from its content,
// then renames it to match: a JPEG picked first ends in "-1.jpg". A copy that is no readable image
// or cannot be renamed is removed again. After success the file stays in the cache; nothing here
// deletes it.
std::optional<QString> localCopyOfPicked(const QString& source, const QString& cacheDir) {
  if (!QDir().mkpath(cacheDir)) return std::nullopt;
  static int picks = 0;  // main thread
  const QString base = QDir(cacheDir).filePath(
      QStringLiteral("picked-%1-%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(++picks));
  // QFile::copy() does not overwrite an existing file, and neither does the rename below.
  QFile::remove(base);
  if (!QFile::copy(source, base)) return std::nullopt;
  QByteArray format = QImageReader(base).format();
  if (format.isEmpty()) {
    QFile::remove(base);
    return std::nullopt;
  }
  if (format == "jpeg") format = "jpg";
  const QString named = base + QLatin1Char('.') + QString::fromLatin1(format);
  QFile::remove(named);
  if (!QFile::rename(base, named)) {
    QFile::remove(base);
    return std::nullopt;
  }
  return named;
}

// Reports how the picture must be turned without turning it. A photo with EXIF orientation 6 reads
// as Rotate90 and gives 2; one with no orientation, or a file that cannot be read, gives 0.
int orientationCodeOf(const QString& path) {
  QImageReader reader(path);
  switch (reader.transformation()) {
    case QImageIOHandler::TransformationRotate180: return 1;
    case QImageIOHandler::TransformationRotate90: return 2;   // shown upright after a clockwise turn
    case QImageIOHandler::TransformationRotate270: return 3;  // after a counter-clockwise turn
    case QImageIOHandler::TransformationMirror: return 4;
    case QImageIOHandler::TransformationFlip: return 5;
    case QImageIOHandler::TransformationFlipAndRotate90: return 6;    // EXIF 5: "turned left", mirrored
    case QImageIOHandler::TransformationMirrorAndRotate90: return 7;  // EXIF 7: "turned right", mirrored
    default: return 0;
  }
}

// Without a stage or dialog, the callback runs before this returns; otherwise it runs later, from
// the session. Callers must cope with both.
void DevicePicker::pickFromDevice(std::function<void(std::optional<PickedPicture>)> done) {
  Stage* stage = Stage::instance();
  if (!stage) {
    log::write(QStringLiteral("<facets>no gallery picker without a window"));
    done(std::nullopt);
    return;
  }
  QQmlComponent component(&stage->engine(), QUrl(QLatin1String(kGalleryDialog)));
  QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!QDir(pictures).exists()) pictures = QDir::homePath();
  QObject* dialog = component.createWithInitialProperties(
      {{QStringLiteral("currentFolder"), QUrl::fromLocalFile(pictures)},
       {QStringLiteral("parentWindow"), QVariant::fromValue(static_cast<QWindow*>(&stage->window()))}});
  if (!dialog) {
    log::write(QStringLiteral("<facets>no gallery picker: ") + component.errorString());
    done(std::nullopt);
    return;
  }
  // The session has no parent and deletes itself in finish(). Both signals are connected before
  // the dialog opens, so no answer is missed.
  auto* session = new PickSession(dialog, std::move(done));
  connectSignal(dialog, "accepted()", session, "accepted()");
  connectSignal(dialog, "rejected()", session, "rejected()");
  // Over the screen, the dialog takes the back key first: the screen (and
  // the pick's receiver) stays.
  stage->closeFirstOnBack(session, [session = QPointer<PickSession>(session)] { return session && session->cancel(); });
  QMetaObject::invokeMethod(dialog, "open");
}

// --- microphone --------------------------------------------------------------

DeviceMicrophone::DeviceMicrophone() = default;
// Defined where QAudioSource is a complete type, which source_ needs to delete it.
DeviceMicrophone::~DeviceMicrophone() = default;

bool DeviceMicrophone::hasDevice() const { return !QMediaDevices::audioInputs().isEmpty(); }

bool DeviceMicrophone::startDevice(int sampleRate, std::size_t maxSamples) {
  const QAudioDevice device = QMediaDevices::defaultAudioInput();
  if (device.isNull()) return false;
  QAudioFormat format;
  format.setSampleRate(sampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Float);
  // The preferred format may differ in rate, channel count and sample type; capture() converts all
  // three.
  if (!device.isFormatSupported(format)) format = device.preferredFormat();
  source_ = std::make_unique<QAudioSource>(device, format);
  captured_.clear();
  captured_.reserve(maxSamples);
  maxSamples_ = maxSamples;
  sampleRate_ = sampleRate;
  // Both counters are in device frames and run on across chunks: position_ is where the next kept
  // sample is due, framesRead_ the index of the frame being read.
  position_ = 0;
  framesRead_ = 0;
  level_ = 0;
  input_ = source_->start();
  if (!input_) {
    log::write(QStringLiteral("<facets>microphone did not start (error %1)").arg(int(source_->error())));
    source_.reset();
    return false;
  }
  // With the source as context, the connection ends when the source is destroyed.
  QObject::connect(input_, &QIODevice::readyRead, source_.get(), [this] { capture(); });
  return true;
}

// On Android the answer comes later, on the application object's thread; elsewhere it is given
// before this returns.
void DeviceMicrophone::askDevice(std::function<void(bool granted)> done) {
#ifdef Q_OS_ANDROID
  QtAndroidPrivate::requestPermission(QStringLiteral("android.permission.RECORD_AUDIO"))
      .then(QCoreApplication::instance(), [done = std::move(done)](QtAndroidPrivate::PermissionResult result) {
        const bool granted = result == QtAndroidPrivate::Authorized;
        if (!granted) log::write(QStringLiteral("<facets>microphone permission refused"));
        done(granted);
      });
#else
  done(true);
#endif
}

// Reads what has arrived, updates the level, and resamples to mono at the requested rate. From
// 48000 to 16000 Hz the step is 3, so frames 0, 3 and 6 are kept.
void DeviceMicrophone::capture() {
  if (!input_ || !source_) return;
  const QAudioFormat format = source_->format();
  const QByteArray bytes = input_->readAll();
  // A chunk shorter than one frame leaves the previous level standing.
  if (bytes.size() >= format.bytesPerFrame()) level_ = rmsLevel(bytes, format);
  const int frameBytes = format.bytesPerFrame();
  const int sampleBytes = format.bytesPerSample();
  if (frameBytes <= 0 || sampleBytes <= 0) return;
  // Nearest device frame for each kept sample: any device rate becomes ours.
  const double step = double(format.sampleRate()) / sampleRate_;
  const int channels = format.channelCount();
  for (qsizetype at = 0; at + frameBytes <= bytes.size(); at += frameBytes, ++framesRead_) {
    if (captured_.size() >= maxSamples_) break;
    if (position_ > double(framesRead_)) continue;
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += format.normalizedSampleValue(bytes.constData() + at + c * sampleBytes);
    const float value = sum / float(channels);
    // A loop, because a slower device must repeat frames: from 22050 to 44100 Hz the step is 0.5,
    // so frame 0 is kept once and each later frame twice.
    while (position_ <= double(framesRead_) && captured_.size() < maxSamples_) {
      captured_.push_back(value);
      position_ += step;
    }
  }
  // A full clip releases the device at once (after this signal's handler).
  if (captured_.size() >= maxSamples_)
    QMetaObject::invokeMethod(source_.get(), [this] { end(); }, Qt::QueuedConnection);
}

std::vector<float> DeviceMicrophone::stopDevice() {
  if (source_) {
    // Fetches the bytes still waiting before the stop. If that fills the clip, the end() call it
    // queues on the source is dropped when the source is destroyed below.
    capture();
    source_->stop();
    source_.reset();
  }
  // The input device belonged to the source, so the pointer must not outlive it.
  input_ = nullptr;
  level_ = 0;
  return std::move(captured_);
}

// --- speaker -----------------------------------------------------------------

DeviceSpeaker::DeviceSpeaker() = default;
DeviceSpeaker::~DeviceSpeaker() = default;

// One effect serves every clip, so a new sound cuts off the one still playing. The source is set
// only when the clip changes, which spares loading the same clip again.
void DeviceSpeaker::play(const QUrl& clip) {
  if (QMediaDevices::audioOutputs().isEmpty()) return;  // nothing to hear it on
  // Made on the first sound: a QSoundEffect starts the media backend.
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  effect_->stop();
  if (effect_->source() != clip) effect_->setSource(clip);
  effect_->play();
}

}  // namespace facets

#include "device_services.moc"
