#pragma once
// Services that answer at once and say nothing, for the benchmarks that run
// the app's screens: a fixed date, counting random numbers, no picker,
// microphone, speaker or analytics. Bound while they live.
#include <QDate>
#include <QString>

#include "platform/services.h"
#include "platform/settings.h"

namespace facets::bench {

struct Today : Clock {
  QDate today() const override { return QDate(2026, 3, 7); }
};
struct Counting : Random {
  int range(int low, int) override { return low + next++; }
  int next = 0;
};
struct NoPicker : Picker {
  void pickFromDevice(std::function<void(std::optional<PickedPicture>)> done) override { done(std::nullopt); }
};
struct NoMicrophone : Microphone {
  bool hasDevice() const override { return false; }
};
struct Silent : Speaker {
  void play(const QUrl&) override {}
};
struct NoAnalytics : Analytics {
  void send(const QString&, const EventData&) override {}
};

struct QuietServices {
  explicit QuietServices(const QString& dataDir) : context(make(dataDir)) {}

  Config settings = Config::fromFiles({QStringLiteral(":/config/facets.ini")});
  NoAnalytics analytics;
  Today clock;
  Counting random;
  NoPicker picker;
  NoMicrophone microphone;
  Silent speaker;
  Services context;
  ServicesBinding binding{context};

 private:
  Services make(const QString& dataDir) {
    Services s;
    s.dataDir = dataDir;
    s.version = QStringLiteral("bench");
    s.settings = &settings;
    s.analytics = &analytics;
    s.clock = &clock;
    s.random = &random;
    s.picker = &picker;
    s.microphone = &microphone;
    s.speaker = &speaker;
    return s;
  }
};

}  // namespace facets::bench
