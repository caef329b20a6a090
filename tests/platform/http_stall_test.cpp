// The real HTTP client against a local server that answers slowly: a request
// that makes no progress for the stall time ends as a request error, one
// that keeps coming in does not.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/real_services.h"
#include "support/slow_server.h"

namespace facets::testing {
namespace {

TEST(HttpStall, ARequestWithoutProgressForTheStallTimeFails) {
  struct Case {
    const char* name;
    SlowServer::Pace pace;
    bool fails;
  };
  const Case cases[] = {
      {"no answer at all", {0, false, 0, 0, 0}, true},
      {"a byte every 50 ms, for ever", {0, true, 100000, 1, 50}, true},
      {"the headers and then nothing", {0, true, 100000, 1, 100000}, true},
      {"an answer after a pause shorter than the stall time", {300, true, 30, 0, 0}, false},
      {"32 KiB in 2 KiB pieces over 1.6 s", {0, true, 32768, 2048, 100}, false},
  };
  QtHttp http(QtHttp::kDefaultMaxAnswerBytes, 0.6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlowServer server(c.pace);
    for (const bool post : {false, true}) {
      const HttpCallPtr call = post ? http.postForm(server.url(), "myform_hash=x") : http.get(server.url());
      QElapsedTimer clock;
      clock.start();
      while (!call->done() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
      ASSERT_TRUE(call->done());
      if (c.fails) {
        EXPECT_EQ(call->error(), QStringLiteral("no progress for 0.6 s"));
        EXPECT_LT(clock.elapsed(), 3000);
      } else {
        EXPECT_EQ(call->error(), QString());
        EXPECT_EQ(call->body().size(), c.pace.bytes);
      }
    }
  }
  EXPECT_EQ(http.inFlight(), 0);
}

}  // namespace
}  // namespace facets::testing
