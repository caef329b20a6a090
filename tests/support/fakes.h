#pragma once
// Fake platform services for tests.
#include <QMap>
#include <QSet>
#include <algorithm>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <vector>

#include "platform/services.h"
#include "platform/settings.h"
#include "support/fake_video.h"

namespace facets::testing {

// Answers requests from a table; unanswered requests stay in flight until
// the test finishes them.
class FakeHttp : public Http {
 public:
  struct Request {
    QString method;
    QUrl url;
    QByteArray body;
    HttpCallPtr call;
  };
  struct Answer {
    QString error;
    QByteArray body;
    int status = 200;
  };

  // Every later request to `url` is answered at once with `answer`.
  void answer(const QUrl& url, Answer a) { answers_[url.toString()] = std::move(a); }
  // Later answers to `url` are failures on the server's certificate.
  void refuseCertificate(const QUrl& url) { untrusted_.insert(url.toString()); }
  HttpCallPtr get(const QUrl& url) override { return track(QStringLiteral("GET"), url, {}); }
  HttpCallPtr postForm(const QUrl& url, const QByteArray& body) override {
    return track(QStringLiteral("POST"), url, body);
  }
  int inFlight() const override;
  std::vector<Request> requests;

 private:
  HttpCallPtr track(const QString& method, const QUrl& url, const QByteArray& body);
  QMap<QString, Answer> answers_;
  QSet<QString> untrusted_;
};

class FakeAnalytics : public Analytics {
 public:
  void send(const QString& event, const EventData& data = {}) override { events.push_back({event, data}); }
  QStringList names() const;
  struct Event {
    QString name;
    EventData data;
  };
  std::vector<Event> events;
};

class FakeBrowser : public Browser {
 public:
  void open(const QUrl& url) override { opened.push_back(url); }
  std::vector<QUrl> opened;
};

class FakeClock : public Clock {
 public:
  QDate today() const override { return date; }
  QDate date{2026, 3, 7};
};

class FakeRandom : public Random {
 public:
  int range(int low, int high) override;
  std::deque<int> next;  // values handed out first; then `low`
};

class FakePicker : public Picker {
 protected:
  void pickFromDevice(std::function<void(std::optional<PickedPicture>)> done) override { done(std::nullopt); }
};

// Without `withDevice`, a machine without a microphone; with it, a device
// that hears a steady tone for 0.1 s (then the clip is silence), at the
// loudness `heardLevel` says while it records.
class FakeMicrophone : public Microphone {
 public:
  bool hasDevice() const override { return withDevice; }
  bool withDevice = false;
  float heardLevel = 0;
  // With `asksPermission`, the system's question stays open until answer().
  bool asksPermission = false;
  int asked = 0;
  void answer(bool granted) {
    auto done = std::move(pending_);
    pending_ = nullptr;
    if (done) done(granted);
  }

 protected:
  void askDevice(std::function<void(bool)> done) override {
    ++asked;
    if (!asksPermission) return done(true);
    pending_ = std::move(done);
  }
  bool startDevice(int sampleRate, std::size_t maxSamples) override {
    heard_ = std::min(maxSamples, std::size_t(sampleRate / 10));
    return withDevice;
  }
  std::vector<float> stopDevice() override { return std::vector<float>(heard_, 0.25f); }
  float deviceLevel() const override { return heardLevel; }

 private:
  std::size_t heard_ = 0;
  std::function<void(bool)> pending_;
};

class FakeSpeaker : public Speaker {
 public:
  void play(const QUrl& clip) override { played.push_back(clip); }
  std::vector<QUrl> played;
};

// Every fake service and the shipped settings in one context, bound while
// it lives.
struct FakeServices {
  explicit FakeServices(const QString& dataDir);
  Config settings;
  FakeHttp http;
  FakeAnalytics analytics;
  FakeBrowser browser;
  FakeClock clock;
  FakeRandom random;
  FakePicker picker;
  FakeMicrophone microphone;
  FakeSpeaker speaker;
  FakeVideo video;
  Services context;
  ServicesBinding binding{context};
};

}  // namespace facets::testing
