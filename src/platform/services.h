#pragma once
// The platform services the app reaches through one context: main() fills it
// with the real implementations, tests with fakes (tests/support).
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

  // Implementations and fakes complete a call with this.
  void finish(QString error, QByteArray body, int status, QMap<QByteArray, QByteArray> headers = {});

 private:
  bool done_ = false;
  QString error_;
  QByteArray body_;
  int status_ = 0;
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
struct PickedPicture {
  QString path;
  int orientation = 1;  // EXIF orientation code, 1 = upright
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

class Microphone {
 public:
  virtual ~Microphone() = default;
  // The next recording reads this WAV file instead of the device.
  void queueInput(const QString& wavPath) { scripted_.push_back(wavPath); }
  std::optional<QString> takeScripted();
  virtual bool hasDevice() const = 0;

 private:
  std::deque<QString> scripted_;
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
};

Services& services();
void setServices(Services* s);

}  // namespace facets
