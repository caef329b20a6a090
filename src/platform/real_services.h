#pragma once
// The real platform services, and the set of them that the app owns and
// binds for its run (RealServices).
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <optional>

#include "platform/device_services.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/video.h"

namespace facets {

// An answer larger than `maxAnswerBytes` is refused as a failed request
// (its transfer stops there; nothing of it is kept). A request that makes no
// progress for `stallSeconds` (less than kProgressBytes of its answer
// arrive, a trickle included) ends as a failed request too.
class QtHttp : public Http {
 public:
  static constexpr qint64 kDefaultMaxAnswerBytes = 16 * 1024 * 1024;
  static constexpr double kDefaultStallSeconds = 30;
  static constexpr qint64 kProgressBytes = 1024;
  explicit QtHttp(qint64 maxAnswerBytes = kDefaultMaxAnswerBytes, double stallSeconds = kDefaultStallSeconds);
  ~QtHttp() override;
  HttpCallPtr get(const QUrl& url) override;
  HttpCallPtr postForm(const QUrl& url, const QByteArray& body) override;
  int inFlight() const override { return inFlight_; }
  // HTTPS trusts the authorities of this PEM file beside the system's.
  void trustCaFile(const QString& pemFile);

 private:
  HttpCallPtr track(class QNetworkReply* reply);
  QNetworkRequest request(const QUrl& url) const;
  QNetworkAccessManager manager_;
  std::optional<QSslConfiguration> tls_;
  qint64 maxAnswerBytes_;
  double stallSeconds_;
  int inFlight_ = 0;
};

// One JSON line per event in `<dataDir>/analytics.jsonl`, and a log line.
class FileAnalytics : public Analytics {
 public:
  explicit FileAnalytics(QString path) : path_(std::move(path)) {}
  void send(const QString& event, const EventData& data = {}) override;

 private:
  QString path_;
};

class DesktopBrowser : public Browser {
 public:
  void open(const QUrl& url) override;
};

class SystemClock : public Clock {
 public:
  QDate today() const override { return QDate::currentDate(); }
};

class SystemRandom : public Random {
 public:
  int range(int low, int high) override;
};

// Every real service of this device, bound while it lives: the data folder,
// the settings (an answer size limit among them), the network, the analytics
// file, the browser, the clock, chance, the gallery, microphone, speaker and
// video player.
class RealServices {
 public:
  RealServices(const QString& dataDir, const QString& version, Config settings);
  Microphone& microphone() { return microphone_; }

 private:
  Config settings_;
  QtHttp http_;
  FileAnalytics analytics_;
  DesktopBrowser browser_;
  SystemClock clock_;
  SystemRandom random_;
  DevicePicker picker_;
  DeviceMicrophone microphone_;
  DeviceSpeaker speaker_;
  QtVideo video_;
  Services context_;
  ServicesBinding binding_{context_};
};

}  // namespace facets
