/*
 * Requests are recorded and then answered at once from a table or left open, random numbers come
 * from a queue, and one context is pointed at the service members of the same object.
 */
#include "support/fakes.h"

namespace facets::testing {

int FakeHttp::inFlight() const {
  int n = 0;
  for (const Request& r : requests)
    if (!r.call->done()) ++n;
  return n;
}

HttpCallPtr FakeHttp::track(const QString& method, const QUrl& url, const QByteArray& body) {
  auto call = std::make_shared<HttpCall>();
  requests.push_back({method, url, body, call});
  const auto it = answers_.constFind(url.toString());
  if (it == answers_.constEnd()) return call;
  // Reached only when an answer is in the table too: a URL that was merely refused has already
  // returned above, still in flight.
  if (untrusted_.contains(url.toString())) call->markUntrustedServer();
  call->finish(it->error, it->body, it->status);
  return call;
}

QStringList FakeAnalytics::names() const {
  QStringList n;
  for (const Event& e : events) n << e.name;
  return n;
}

int FakeRandom::range(int low, int high) {
  if (next.empty()) return low;
  const int v = next.front();
  next.pop_front();
  // `high` itself is excluded: range(0, 5) with 5 queued gives 0, and the 5 is used up all the
  // same.
  return v < low || v >= high ? low : v;
}

FakeServices::FakeServices(const QString& dataDir)
    : settings(Config::fromFiles({QStringLiteral(":/config/facets.ini")})) {
  context.dataDir = dataDir;
  context.version = QStringLiteral("1.0.0");
  context.settings = &settings;
  context.http = &http;
  context.analytics = &analytics;
  context.browser = &browser;
  context.clock = &clock;
  context.random = &random;
  context.picker = &picker;
  context.microphone = &microphone;
  context.speaker = &speaker;
  context.video = &video;
}

}  // namespace facets::testing
