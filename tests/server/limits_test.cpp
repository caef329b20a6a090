// Clients that misbehave: bodies and headers over the limits, requests that
// never finish, a crowd of connections at once, pipelined requests. The
// service refuses what it must before reading it, closes what stalls, and
// answers the rest in order, with no connection reset.
#include <QSqlQuery>
#include <QUrl>

#include "http/server.h"
#include "progress_fields.h"
#include "raw_http.h"
#include "service_fixture.h"
#include "service_process.h"

namespace facets::service::testing {
namespace {

using Clock = std::chrono::steady_clock;
using End = RawConnection::End;

// Encodes one upload as the form body the service expects. Callers vary the student, while the two
// counter figures stay the same, so a test's outcome never turns on them.
std::string uploadBody(const std::string& matricula, const std::string& email) {
  return form(uploadForm(matricula, email, counterValues({{"ww_feitas", 3}, {"mv_tempo_a", 40}})))
      .toStdString();
}

class HttpLimitsTest : public HttpOnlyTest {};

TEST_F(HttpLimitsTest, OversizedContentLengthIsRefusedBeforeTheBodyAndNotRead) {
  // The service runs as a process of its own so that its peak memory is measured apart from the
  // test's, which holds the megabyte it sends. VmHWM is the highest resident size so far and never
  // falls, so even a brief growth shows in the second reading.
  ServiceProcess service(iniPath(), path("process.sqlite"));
  ASSERT_NE(service.port(), 0);
  const long before = service.memoryKb("VmHWM");
  ASSERT_GT(before, 0);
  // 300 shifted left by 20 is 314,572,800 bytes, which still fits an unsigned 32-bit value.
  constexpr std::size_t kAttempt = 300u << 20;
  RawConnection c(service.port());
  ASSERT_TRUE(c.send("POST " + std::string(kSaveData) +
                     " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                     "Content-Length: " + std::to_string(kAttempt) + "\r\n\r\n"));
  // The refusal comes before a byte of the body is sent...
  const auto refused = c.answer(5s);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result_int(), 413u);
  EXPECT_FALSE(refused->keep_alive());
  // ...and the client pushing its 300 MB anyway does not grow the service.
  const std::string mebibyte(1u << 20, 'a');
  // A failed send ends the loop early and is no failure here, as the service may already have
  // closed its side. For the same reason the check after it accepts a reset as well as an orderly
  // close: only a connection still open is wrong.
  std::size_t sent = 0;
  while (sent < kAttempt && c.send(mebibyte)) sent += mebibyte.size();
  EXPECT_NE(c.waitForEnd(10s), End::StillOpen);
  // The figures are in kB, so growth must stay under 10 MiB against the 300 MiB attempted.
  EXPECT_LT(service.memoryKb("VmHWM") - before, 10 * 1024) << "sent " << (sent >> 20) << " MiB";
}

TEST_F(HttpLimitsTest, EndlessChunkedBodyIsCutAtTheCap) {
  RawConnection c(port());
  ASSERT_TRUE(c.send("POST " + std::string(kSaveData) +
                     " HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"));
  // The size line is hexadecimal: 1000 is 4096 bytes of data. No chunk of size 0 is ever sent, so
  // the body has no end that the service could wait for.
  const std::string chunk = "1000\r\n" + std::string(4096, 'a') + "\r\n";
  std::optional<Answer> refused;
  std::size_t sentBeforeAnswer = 0;
  const auto start = Clock::now();
  // The loop goes on after the refusal, because it also measures how soon the connection ends. Its
  // 20 s bound lies above the 10 s asserted below, so a service that keeps reading fails the test
  // and does not keep it running.
  while (Clock::now() - start < 20s && c.send(chunk)) {
    // pending() looks for arrived bytes without waiting, so sending is not held up while there is
    // no answer yet.
    if (!refused && c.pending() > 0) refused = c.answer(1s);
    // Counts data only, without the chunk framing, and stops once the answer is seen. The cap of
    // 64 KiB is 16 chunks; the assertion allows 1024 chunks, or 4 MiB, for what socket buffers
    // take in.
    if (!refused) sentBeforeAnswer += 4096;
  }
  ASSERT_TRUE(refused) << "no answer to an endless body";
  EXPECT_EQ(refused->result_int(), 413u);
  // Cut near the cap (64 KiB here; what was in flight may add a little)...
  EXPECT_LT(sentBeforeAnswer, 4u << 20);
  // ...and the connection ends soon after, however much the client still sends.
  EXPECT_LT(Clock::now() - start, 10s);
}

TEST_F(HttpLimitsTest, OversizedHeadersAreRefused) {
  struct Case {
    const char* what;
    std::string request;
    unsigned status;
  };
  std::string manyFields;
  // A field is 63 to 65 bytes with its line end, about 19 KiB for all 300. No single field is
  // large, so this case is refused for the sum.
  for (int i = 0; i < 300; ++i) manyFields += "X-Field-" + std::to_string(i) + ": " + std::string(50, 'v') + "\r\n";
  const std::vector<Case> cases = {
      {"one 17 KiB field", rawRequest("GET", kLinks, {}, "X-Big: " + std::string(17 * 1024, 'v') + "\r\n"), 431},
      {"300 fields of 60 bytes", rawRequest("GET", kLinks, {}, manyFields), 431},
      {"a 17 KiB target", rawRequest("GET", std::string(kLinks) + "?" + std::string(17 * 1024, 'q')), 431},
      {"a 15 KiB field is within the limit",
       rawRequest("GET", kLinks, {}, "X-Big: " + std::string(15 * 1024, 'v') + "\r\n"), 200},
  };
  // Each case has its own connection, since a refusal closes the one it came on. The 15 KiB case
  // guards the other side: a limit set too low would fail it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawConnection connection(port());
    ASSERT_TRUE(connection.send(c.request));
    const auto a = connection.answer();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->result_int(), c.status);
    if (c.status != 200) {
      EXPECT_EQ(connection.waitForEnd(5s), End::Closed);
    }
  }
}

TEST_F(HttpLimitsTest, HalfSentRequestsAreClosedAfterTheReadTimeout) {
  // The two timeouts are far apart so that a close after about one second can only come from the
  // read timeout.
  start("[limits]\nread_timeout_seconds=1\nidle_timeout_seconds=30\n");
  const std::string upload = rawRequest("POST", kSaveData, uploadBody("1001", "ana@escola.test"));
  const std::vector<std::string> halves = {
      "GET /pupil_app/fac",                           // part of the request line
      rawRequest("GET", kLinks).substr(0, 40),        // part of the headers
      upload.substr(0, upload.size() - 10),           // all but the end of the body
  };
  std::vector<std::unique_ptr<RawConnection>> stalled;
  // With three halves and 30 connections, each kind of stall is tried ten times.
  for (int i = 0; i < 30; ++i) {
    stalled.push_back(std::make_unique<RawConnection>(port()));
    ASSERT_TRUE(stalled.back()->send(halves[i % halves.size()]));
  }
  RawConnection idle(port());  // sent nothing yet: the idle timeout applies
  // The clock starts after the last send, so the service's own timers are slightly ahead of it;
  // 900 ms leaves room for that. The waits run one after another, but the connections time out
  // together, so the total stays near one second.
  const auto start = Clock::now();
  for (auto& c : stalled) EXPECT_EQ(c->waitForEnd(5s), End::Closed);
  const auto took = Clock::now() - start;
  EXPECT_GE(took, 900ms);
  EXPECT_LT(took, 4s);
  EXPECT_EQ(idle.waitForEnd(200ms), End::StillOpen);

  // Sending a byte now and then does not stretch the time a request may take.
  RawConnection slow(port());
  // Even without its target the request is 34 bytes, over 5 s at 150 ms a byte. It cannot be
  // complete before the one-second limit, nor within the 3 s asserted at the end.
  const std::string request = rawRequest("GET", kLinks);
  const auto slowStart = Clock::now();
  End end = End::StillOpen;
  for (std::size_t i = 0; i < request.size() && end == End::StillOpen; ++i) {
    if (!slow.send(request.substr(i, 1))) break;
    end = slow.waitForEnd(150ms);
  }
  // A failed send leaves the loop with the end still unknown; this last read tells a close from a
  // reset.
  if (end == End::StillOpen) end = slow.waitForEnd(3s);
  EXPECT_EQ(end, End::Closed);
  EXPECT_LT(Clock::now() - slowStart, 3s);
}

TEST_F(HttpLimitsTest, AnIdleKeepAliveConnectionIsClosedAfterTheIdleTimeout) {
  start("[limits]\nidle_timeout_seconds=1\n");
  RawConnection c(port());
  ASSERT_TRUE(c.send(rawRequest("GET", kLinks)));
  const auto a = c.answer();
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->keep_alive());
  // Measured from when the answer has been read, a little after the service sent it, hence 900 ms
  // and not the full second.
  const auto start = Clock::now();
  EXPECT_EQ(c.waitForEnd(5s), End::Closed);
  EXPECT_GE(Clock::now() - start, 900ms);
}

TEST_F(HttpLimitsTest, AThousandConnectionsAtOnceAreServedOrRefusedCleanly) {
  // Every client socket of the crowd takes a file descriptor in this process, so this comes before
  // the first connection.
  http::raiseOpenFileLimit();
  // All from one address: the limit per address is not what this checks.
  start("[limits]\nconnections_per_address=10000\n");
  const std::vector<std::string> requests(1000, rawRequest("GET", kLinks));
  // A reset or a timeout shows up as the outcome's error. ASSERT stops at the first one, which
  // avoids a thousand equal messages.
  for (const auto& o : sendAtOnce(port(), requests)) {
    ASSERT_FALSE(o.error) << o.error.message();
    ASSERT_EQ(o.status, 200);
  }
  // Over the connection limit the answer is 503, still with no reset.
  start("[limits]\nmax_connections=10\nconnections_per_address=10000\n");
  int refused = 0;
  for (const auto& o : sendAtOnce(port(), requests)) {
    ASSERT_FALSE(o.error) << o.error.message();
    // Which requests find a free place depends on timing, so either status is accepted one by one,
    // and the count then requires at least one refusal.
    ASSERT_TRUE(o.status == 200 || o.status == 503) << o.status;
    refused += o.status == 503;
  }
  EXPECT_GT(refused, 0);
}

TEST_F(HttpLimitsTest, PipelinedRequestsAreAnsweredInTheirOrder) {
  const std::string download = form(downloadForm("1001", "ana@escola.test")).toStdString();
  RawConnection c(port());
  // All six requests leave in one write. The same download stands before and after the upload: it
  // gives the empty row first and a row with an id later, so the bodies show that the requests
  // also took effect in order.
  ASSERT_TRUE(c.send(rawRequest("POST", kLoadUser, download) + rawRequest("GET", "/nothing/here") +
                     rawRequest("POST", kSaveData, uploadBody("1001", "ana@escola.test")) +
                     rawRequest("POST", kLoadUser, download) + rawRequest("GET", kLinks) +
                     rawRequest("GET", kDirectory, {}, "Connection: close\r\n")));
  struct Expected {
    unsigned status;
    std::string bodyStart;
  };
  for (const Expected& e : std::vector<Expected>{{200, "[{}]"},
                                                 {404, "Not Found"},
                                                 {200, "\"relat"},
                                                 {200, "[{\"id\""},
                                                 {200, "[{\"facets1-link1"},
                                                 {200, "[[1,"}}) {
    SCOPED_TRACE(e.bodyStart);
    const auto a = c.answer();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->result_int(), e.status);
    EXPECT_TRUE(a->body().starts_with(e.bodyStart)) << a->body().substr(0, 40);
  }
  // The last request asks for the close, which may come only after all six answers.
  EXPECT_EQ(c.waitForEnd(5s), End::Closed);
}

TEST_F(HttpLimitsTest, ABodyWaitsForContinueOnlyWhenItFitsTheCap) {
  const std::string body = uploadBody("1001", "ana@escola.test");
  RawConnection c(port());
  ASSERT_TRUE(c.send("POST " + std::string(kSaveData) +
                     " HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Type: "
                     "application/x-www-form-urlencoded\r\nContent-Length: " +
                     std::to_string(body.size()) + "\r\n\r\n"));
  // The body has not been sent yet, so the interim answer must be all there is to read.
  EXPECT_EQ(c.receive(5s), "HTTP/1.1 100 Continue\r\n\r\n");
  ASSERT_TRUE(c.send(body));
  const auto saved = c.answer();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->result_int(), 200u);

  RawConnection big(port());
  ASSERT_TRUE(big.send("POST " + std::string(kSaveData) +
                       " HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 1000000\r\n\r\n"));
  // 1,000,000 bytes exceed the 64 KiB cap. answer() returns the first response on the connection,
  // so a 100 Continue sent before the refusal would fail the status check.
  const auto refused = big.answer(5s);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result_int(), 413u);
}

// On both stores: every upload of a crowd is answered once stored, and stored.
using ConcurrentUploadsTest = ServiceTest;

TEST_F(ConcurrentUploadsTest, TwoThousandDistinctStudentsAtOnceAreAllStored) {
  http::raiseOpenFileLimit();
  // All from one address, as through a proxy.
  start("[limits]\nconnections_per_address=10000\n");
  constexpr int kStudents = 2000;
  // Numbers 10000 to 11999 and addresses aluno0 to aluno1999: no two uploads share a row.
  std::vector<std::string> requests;
  for (int i = 0; i < kStudents; ++i)
    requests.push_back(rawRequest("POST", kSaveData,
                                  uploadBody(std::to_string(10000 + i), "aluno" + std::to_string(i) + "@escola.test")));
  const auto port = static_cast<std::uint16_t>(QUrl(base()).port());
  int saved = 0;
  for (const auto& o : sendAtOnce(port, requests)) {
    EXPECT_FALSE(o.error) << o.error.message();
    saved += o.status == 200 && o.body == "\"relat\xC3\xB3rio salvo!\"";
  }
  EXPECT_EQ(saved, kStudents);
  // The service is stopped first, so the counts show what it left in the store and not what it
  // still had in hand.
  stop();
  withDatabase([&](QSqlDatabase& db) {
    QSqlQuery q(db);
    // Equal totals for rows and distinct numbers rule out both lost and doubled uploads.
    ASSERT_TRUE(q.exec("SELECT count(*), count(DISTINCT matricula) FROM progress") && q.next());
    EXPECT_EQ(q.value(0).toInt(), kStudents);
    EXPECT_EQ(q.value(1).toInt(), kStudents);
  });
}

}  // namespace
}  // namespace facets::service::testing
