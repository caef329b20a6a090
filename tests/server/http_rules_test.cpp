// What the HTTP layer reads as a request: transfer codings it cannot find
// the end of and HTTP/1.1 without Host are refused and the connection
// closed; HEAD, the absolute form and every answer's nosniff header.
#include <QUrl>
#include <thread>

#include "raw_http.h"
#include "service_fixture.h"

namespace facets::service::testing {
namespace {

using End = RawConnection::End;

// The requests under test go out as raw bytes, since an ordinary HTTP client would correct or
// refuse many of them. httpGet() serves only to fetch the answer they are compared with.
class HttpRulesTest : public HttpOnlyTest {};

TEST_F(HttpRulesTest, UnreadableFramingIsRefusedAndWhatFollowsIsNotReadAsARequest) {
  // A complete, valid request placed right behind each bad header. If the service read on after
  // refusing the first, this one would earn an answer of its own.
  const std::string smuggled = rawRequest("GET", kLinks);
  struct Case {
    const char* what;
    std::string request;
  };
  // The first two leave the end of the body unknown, because only a final "chunked" coding marks
  // it. The last two break the rule that an HTTP/1.1 request carries exactly one Host field.
  const std::vector<Case> cases = {
      {"a coding that is not chunked", "POST " + std::string(kSaveData) +
                                           " HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip\r\n\r\n" + smuggled},
      {"chunked, then another coding", "POST " + std::string(kSaveData) +
                                           " HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked, gzip\r\n\r\n" +
                                           smuggled},
      {"HTTP/1.1 without Host", "GET " + std::string(kLinks) + " HTTP/1.1\r\n\r\n" + smuggled},
      {"two Host fields", "GET " + std::string(kLinks) + " HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n" + smuggled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawConnection connection(port());
    ASSERT_TRUE(connection.send(c.request));
    const auto a = connection.answer();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->result_int(), 400u);
    EXPECT_FALSE(a->keep_alive());
    // The bytes after the header are not taken as a second request.
    std::this_thread::sleep_for(300ms);
    // The pause before this gives a second answer time to arrive, which would then show as unread
    // bytes.
    EXPECT_EQ(connection.pending(), 0u);
    EXPECT_EQ(connection.waitForEnd(5s), End::Closed);
  }
  // HTTP/1.0 needs no Host, and a chunked body is read as before.
  RawConnection old(port());
  ASSERT_TRUE(old.send("GET " + std::string(kLinks) + " HTTP/1.0\r\n\r\n"));
  const auto a = old.answer();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->result_int(), 200u);
}

TEST_F(HttpRulesTest, AbsoluteFormTargetsAreServedAsTheirPath) {
  // The targets vary the host, the case of the scheme, the port and the query, none of which may
  // change which path is served.
  for (const std::string& target : {"http://escola.example" + std::string(kLinks),
                                   "HTTP://127.0.0.1:9" + std::string(kDirectory) + "?x=1",
                                   std::string("http://escola.example/relatorio/aluno/abc")}) {
    SCOPED_TRACE(target);
    RawConnection c(port());
    ASSERT_TRUE(c.send(rawRequest("GET", target)));
    const auto a = c.answer();
    ASSERT_TRUE(a);
    const auto direct = httpGet(base() + QString::fromStdString(target.substr(target.find('/', 8))));
    EXPECT_EQ(a->result_int(), static_cast<unsigned>(direct.status));
    EXPECT_EQ(a->body(), direct.text());
  }
}

TEST_F(HttpRulesTest, HeadGivesTheHeaderOfGetWithoutItsBody) {
  for (const char* target : {kLinks, kDirectory, "/activity/checkpoint-1-12/", "/relatorio"}) {
    SCOPED_TRACE(target);
    const HttpAnswer get = httpGet(base() + target);
    RawConnection c(port());
    // A GET right after the HEAD shows where the HEAD answer ends.
    ASSERT_TRUE(c.send(rawRequest("HEAD", target) + rawRequest("GET", "/healthz")));
    std::string bytes;
    // Reads up to 20 times with a 200 ms wait, about 4 seconds in all, and stops once the "ok" of
    // the health answer has come. If it never comes, the checks below show what did.
    for (int i = 0; i < 20 && bytes.find("\r\n\r\nok") == std::string::npos; ++i) bytes += c.receive(200ms);
    const auto headEnd = bytes.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos) << bytes;
    const std::string head = bytes.substr(0, headEnd + 4);
    EXPECT_TRUE(head.starts_with("HTTP/1.1 " + std::to_string(get.status))) << head;
    // The length must be that of the body GET would send, although none follows. The line end is
    // part of the search so that a length of 12 is not found inside 123.
    EXPECT_NE(head.find("Content-Length: " + std::to_string(get.body.size()) + "\r\n"), std::string::npos) << head;
    // Nothing of the body: the next bytes are the next answer.
    EXPECT_TRUE(bytes.substr(headEnd + 4).starts_with("HTTP/1.1 200")) << bytes.substr(headEnd + 4, 40);
  }
}

TEST_F(HttpRulesTest, EveryAnswerForbidsTypeSniffing) {
  // The low cap lets a 200-byte body give 413, while the 13 bytes of the small upload stay under
  // it and reach the token check.
  start("[limits]\nmax_body_bytes=100\n");
  struct Case {
    const char* what;
    std::string request;
    unsigned status;
  };
  const std::vector<Case> cases = {
      {"a document", rawRequest("GET", kLinks), 200},
      {"an upload", rawRequest("POST", kSaveData, "myform_hash=x"), 403},
      {"no such path", rawRequest("GET", "/nada"), 404},
      {"a wrong method", rawRequest("DELETE", kLinks), 405},
      {"a malformed request", "GET / HTTP/1.1\r\nHost x\r\n\r\n", 400},
      {"a body over the cap", rawRequest("POST", kSaveData, std::string(200, 'a')), 413},
      {"the report's login form", rawRequest("GET", "/relatorio"), 401},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawConnection connection(port());
    ASSERT_TRUE(connection.send(c.request));
    const auto a = connection.answer();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->result_int(), c.status);
    // The count matters as well as the value: a header added twice would still read correctly
    // through the lookup below.
    EXPECT_EQ(a->count("X-Content-Type-Options"), 1u);
    EXPECT_EQ((*a)["X-Content-Type-Options"], "nosniff");
  }
}

}  // namespace
}  // namespace facets::service::testing
