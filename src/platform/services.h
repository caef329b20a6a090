#pragma once
// The platform services the app reaches through one context. A set of them
// is owned in one place and bound while it lives: the device's for the app
// (RealServices, platform/real_services.h), fakes for the tests
// (FakeServices, tests/support/fakes.h), quiet ones for the benchmarks.
#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace facets {

class Config;
class Video;

// --- HTTP -------------------------------------------------------------------
// One request in flight or done. Dropping the last reference abandons it.
class HttpCall {
 public:
  virtual ~HttpCall() = default;
  bool done() const { return done_; }
  // Empty when the request succeeded; otherwise what went wrong (no
  // connection, an error status).
  const QString& error() const { return error_; }
  const QByteArray& body() const { return body_; }
  int status() const { return status_; }
  QByteArray header(const QByteArray& name) const { return headers_.value(name.toLower()); }
  // Failed because the server's certificate could not be verified.
  bool untrustedServer() const { return untrustedServer_; }

  // Implementations and fakes complete a call with this.
  void finish(QString error, QByteArray body, int status, QMap<QByteArray, QByteArray> headers = {});
  // Before finish(), for a call refused on the server's certificate.
  void markUntrustedServer() { untrustedServer_ = true; }

 private:
  bool done_ = false;
  QString error_;
  QByteArray body_;
  int status_ = 0;
  bool untrustedServer_ = false;
  QMap<QByteArray, QByteArray> headers_;  // names in lower case
};
using HttpCallPtr = std::shared_ptr<HttpCall>;

class Http {
 public:
  virtual ~Http() = default;
  virtual HttpCallPtr get(const QUrl& url) = 0;
  // POST of an application/x-www-form-urlencoded body.
  virtual HttpCallPtr postForm(const QUrl& url, const QByteArray& body) = 0;
  // Requests not finished yet (virtual time waits for them in real time).
  virtual int inFlight() const = 0;
};

// --- analytics --------------------------------------------------------------
using EventData = std::vector<std::pair<QString, QString>>;
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void send(const QString& event, const EventData& data = {}) = 0;
};

// --- system -----------------------------------------------------------------
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const QUrl& url) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDate today() const = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Uniform in [low, high).
  virtual int range(int low, int high) = 0;
};

// --- gallery picker and microphone -----------------------------------------
// The picked file and its orientation code: 0 upright, 1 upside down,
// 2 turned left, 3 turned right, 4-7 the mirrored forms of these four.
struct PickedPicture {
  QString path;
  int orientation = 0;
};

// Scripted answers (automation, tests) come first; without one, the real
// device is asked.
class Picker {
 public:
  virtual ~Picker() = default;
  void queueAnswer(PickedPicture p) { scripted_.push_back(std::move(p)); }
  // Asks for one picture; `done` gets nothing when the student cancels.
  void pick(std::function<void(std::optional<PickedPicture>)> done);

 protected:
  virtual void pickFromDevice(std::function<void(std::optional<PickedPicture>)> done) = 0;

 private:
  std::deque<PickedPicture> scripted_;
};

// A recorded clip: frames of `channels` samples side by side, nominally
// -1 ... 1. `heard` tells whether any of it came from a device or an input
// file (without one the clip is silence).
struct Recording {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<float> samples;
  bool heard = false;
};

class Microphone {
 public:
  virtual ~Microphone() = default;
  // The next recording reads this WAV file instead of the device.
  void queueInput(const QString& wavPath) { scripted_.push_back(wavPath); }
  std::optional<QString> takeScripted();
  virtual bool hasDevice() const = 0;

  // Whether the student lets the app record: the system asks them where it
  // wants to (Android, before the first recording). `done` gets the answer
  // on the main thread, maybe later; once granted it is not asked again.
  // Scripted answers (queueAccess) come first.
  void requestAccess(std::function<void(bool granted)> done);
  void queueAccess(bool granted) { scriptedAccess_.push_back(granted); }

  // Starts a one-channel clip of `seconds` at `sampleRate`, not looping: from
  // the next scripted input, else from the default input device.
  void start(int seconds, int sampleRate);
  // Ends the capture now and releases the device (the clip is full, the app
  // went to the background); what was captured waits for stop().
  void end();
  // Ends it and gives the whole clip, `seconds` long whatever the moment:
  // what was not recorded (stopped early, no device, unreadable input) is
  // silence. Without a recording, an empty clip.
  Recording stop();
  // Capturing: started, and neither ended nor stopped.
  bool recording() const { return started_ && !ended_; }
  // The running clip has a source: an input file or a device.
  bool hears() const { return started_ && (input_ || fromDevice_); }
  // The device is held (for tests of the device's release).
  bool deviceOpen() const { return fromDevice_ && !ended_; }
  // How loud the device hears now, 0 (silence) ... 1 (full scale): the RMS
  // of the last chunk it gave. 0 while nothing is captured from a device.
  float level() const { return deviceOpen() ? deviceLevel() : 0.0f; }

 protected:
  // The device: starts capturing one channel at `sampleRate`, at most
  // `maxSamples` of them; false when there is no device to capture from.
  virtual bool startDevice(int sampleRate, std::size_t maxSamples) {
    (void)sampleRate;
    (void)maxSamples;
    return false;
  }
  // Stops capturing, releases the device and gives what was captured.
  virtual std::vector<float> stopDevice() { return {}; }
  // The RMS of the last chunk the device gave (see level()).
  virtual float deviceLevel() const { return 0.0f; }
  // The system's own question; without one recording is allowed.
  virtual void askDevice(std::function<void(bool granted)> done) { done(true); }

 private:
  std::deque<QString> scripted_;
  std::deque<bool> scriptedAccess_;
  bool granted_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool fromDevice_ = false;
  std::optional<QString> input_;
  std::vector<float> captured_;
  int seconds_ = 0;
  int sampleRate_ = 0;
};

// Sound playback.
class Speaker {
 public:
  virtual ~Speaker() = default;
  // Plays a WAV clip (a file or a shipped sound) from its start, ending the
  // one playing; silent without an output device.
  virtual void play(const QUrl& clip) = 0;
};

// --- the context ------------------------------------------------------------
struct Services {
  QString dataDir;          // persistent data folder, no trailing slash
  QString version;          // app version string
  QString contentBase = QStringLiteral("qrc:/content");  // address of the shipped content
  Config* settings = nullptr;
  Http* http = nullptr;
  Analytics* analytics = nullptr;
  Browser* browser = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  Picker* picker = nullptr;
  Microphone* microphone = nullptr;
  Speaker* speaker = nullptr;
  Video* video = nullptr;
};

// The bound context; binding none and using it is a programming error.
Services& services();

// Binds a context for its own lifetime; the one bound before comes back
// after it. Declare it after the services it names.
class ServicesBinding {
 public:
  explicit ServicesBinding(Services& context);
  ~ServicesBinding();
  ServicesBinding(const ServicesBinding&) = delete;
  ServicesBinding& operator=(const ServicesBinding&) = delete;

 private:
  Services* previous_;
};

}  // namespace facets
