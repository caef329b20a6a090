// What one client address may do: open connections, account checks, failed
// report sign-ins; behind a trusted proxy the address it forwards counts.
// Progress is kept only for students the school knows.
#include <QUrl>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/pure/progress_report.h"
#include "progress_fields.h"
#include "raw_http.h"
#include "service_fixture.h"

namespace facets::service::testing {
namespace {

using End = RawConnection::End;

std::string novusBody(const std::string& email) {
  return form({{"myform_hash", kEmailToken}, {"Email", email}}).toStdString();
}

class ClientLimitsTest : public ServiceTest {
 protected:
  void SetUp() override {
    if (onPostgres()) GTEST_SKIP() << "no store involved";
    ServiceTest::SetUp();
  }
  std::uint16_t port() const { return static_cast<std::uint16_t>(QUrl(base()).port()); }
  // One request on a connection of its own from `from`, with extra header lines.
  unsigned statusFrom(const std::string& from, const std::string& request) {
    RawConnection c(port(), from);
    if (!c.send(request)) return 0;
    const auto a = c.answer();
    return a ? a->result_int() : 0;
  }
};

TEST_F(ClientLimitsTest, OneAddressFillingItsConnectionsLocksOutNobodyElse) {
  start("[limits]\nconnections_per_address=20\n");
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 20; ++i) idle.push_back(std::make_unique<RawConnection>(port(), "127.0.0.2"));
  // Past its share, that address gets 503 at once, with no reset...
  RawConnection over(port(), "127.0.0.2");
  const auto refused = over.answer(5s);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result_int(), 503u);
  EXPECT_EQ((*refused)["Retry-After"], "1");
  EXPECT_EQ(over.waitForEnd(5s), End::Closed);
  // ...while other clients are served, and its own idle connections still work.
  EXPECT_EQ(statusFrom("127.0.0.3", rawRequest("GET", kLinks)), 200u);
  ASSERT_TRUE(idle.front()->send(rawRequest("GET", kLinks)));
  const auto served = idle.front()->answer();
  ASSERT_TRUE(served);
  EXPECT_EQ(served->result_int(), 200u);
  // A closed connection gives its place back.
  idle.pop_back();
  std::optional<Answer> again;
  for (int attempt = 0; attempt < 50 && !(again && again->result_int() == 200u); ++attempt) {
    std::this_thread::sleep_for(20ms);
    RawConnection c(port(), "127.0.0.2");
    if (c.send(rawRequest("GET", kLinks))) again = c.answer();
  }
  ASSERT_TRUE(again);
  EXPECT_EQ(again->result_int(), 200u);

  // A trusted proxy carries every client: its connections are not limited.
  start("[limits]\nconnections_per_address=5\n[server]\ntrusted_proxies=127.0.0.2\n");
  idle.clear();
  for (int i = 0; i < 10; ++i) idle.push_back(std::make_unique<RawConnection>(port(), "127.0.0.2"));
  EXPECT_EQ(statusFrom("127.0.0.2", rawRequest("GET", kLinks)), 200u);
}

TEST_F(ClientLimitsTest, AccountChecksAreLimitedPerAddressAndForwardedAddressesOnlyFromATrustedProxy) {
  start("[limits]\nlookups_per_minute=5\n");
  const std::string check = rawRequest("POST", kCheckNovus, novusBody("ana.souza@partner.test"));
  const std::string forged = rawRequest("POST", kCheckNovus, novusBody("ana.souza@partner.test"),
                                        "X-Forwarded-For: 10.1.1.1\r\n");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(statusFrom("127.0.0.2", i % 2 ? check : forged), 200u) << i;
  // Both account checks share the address's allowance.
  RawConnection c(port(), "127.0.0.2");
  ASSERT_TRUE(c.send(rawRequest(
      "POST", kCheckUser,
      form({{"myform_hash", kAccountToken}, {"Matricula", "NULL"}, {"Email", "ana.souza@partner.test"}})
          .toStdString())));
  const auto limited = c.answer();
  ASSERT_TRUE(limited);
  EXPECT_EQ(limited->result_int(), 429u);
  EXPECT_GE(std::stoi(std::string((*limited)["Retry-After"])), 1);
  // An address's own header is not believed...
  EXPECT_EQ(statusFrom("127.0.0.2", forged), 429u);
  // ...and another address has its own allowance.
  EXPECT_EQ(statusFrom("127.0.0.3", check), 200u);
  // Other paths are not limited.
  EXPECT_EQ(statusFrom("127.0.0.2", rawRequest("GET", kLinks)), 200u);

  // Behind a trusted proxy each forwarded client counts on its own; what a
  // client wrote into the header before the proxy's entry is not read.
  start("[limits]\nlookups_per_minute=2\n[server]\ntrusted_proxies=127.0.0.2, 127.0.0.9\n");
  const auto via = [&](const std::string& forwarded) {
    return statusFrom("127.0.0.2", rawRequest("POST", kCheckNovus, novusBody("x@partner.test"),
                                              "X-Forwarded-For: " + forwarded + "\r\n"));
  };
  EXPECT_EQ(via("10.0.0.1"), 200u);
  EXPECT_EQ(via("10.0.0.1"), 200u);
  EXPECT_EQ(via("10.0.0.1"), 429u);
  EXPECT_EQ(via("10.0.0.1, 127.0.0.9"), 429u);  // the same client through two proxies
  EXPECT_EQ(via("10.0.0.2"), 200u);
  EXPECT_EQ(via("10.0.0.7, 10.0.0.1"), 429u);   // a forged first entry changes nothing
  EXPECT_EQ(via("not an address"), 200u);       // unreadable: the proxy itself counts
}

TEST_F(ClientLimitsTest, FailedReportSignInsAreThrottledPerAddress) {
  constexpr char kToken[] = "adm-Zq81mWc4Lp0vTy6Hs2Rb";
  start(QByteArray("[report]\nadmin_token=") + kToken + "\n[limits]\nreport_failures_per_hour=3\n"
                   "[server]\ntrusted_proxies=127.0.0.2\n");
  const auto login = [&](const std::string& client, const std::string& token) {
    return statusFrom("127.0.0.2", rawRequest("POST", "/relatorio/login", "token=" + token,
                                              "X-Forwarded-For: " + client + "\r\n"));
  };
  const auto page = [&](const std::string& client, const std::string& token) {
    return statusFrom("127.0.0.2", rawRequest("GET", "/relatorio", {},
                                              "X-Forwarded-For: " + client + "\r\nAuthorization: Bearer " +
                                                  token + "\r\n"));
  };
  // A right token does not count; wrong ones on the form or in the header do.
  EXPECT_EQ(login("10.0.0.1", kToken), 303u);
  EXPECT_EQ(login("10.0.0.1", "guess1"), 401u);
  EXPECT_EQ(page("10.0.0.1", "guess2"), 401u);
  EXPECT_EQ(login("10.0.0.1", "guess3"), 401u);
  // Then even the right token waits...
  EXPECT_EQ(login("10.0.0.1", kToken), 429u);
  EXPECT_EQ(page("10.0.0.1", kToken), 429u);
  // ...but a page without a sign-in is the login form as before, and another
  // address signs in.
  EXPECT_EQ(statusFrom("127.0.0.2", rawRequest("GET", "/relatorio", {}, "X-Forwarded-For: 10.0.0.1\r\n")), 401u);
  EXPECT_EQ(login("10.0.0.2", kToken), 303u);
  EXPECT_EQ(page("10.0.0.2", kToken), 200u);
}

TEST_F(ClientLimitsTest, TheReportCookieIsSecureWhenTheSettingSaysSo) {
  constexpr char kToken[] = "adm-Zq81mWc4Lp0vTy6Hs2Rb";
  for (const bool secure : {false, true}) {
    SCOPED_TRACE(secure);
    start(QByteArray("[report]\nadmin_token=") + kToken + "\nsecure_cookie=" + (secure ? "true" : "false") + "\n");
    const HttpAnswer in = httpSend("POST", base() + "/relatorio/login", {}, QByteArray("token=") + kToken);
    ASSERT_EQ(in.status, 303);
    const HttpAnswer out = httpSend("POST", base() + "/relatorio/sair", {{"Cookie", in.header("Set-Cookie").split(';')[0]}});
    for (const QByteArray& cookie : {in.header("Set-Cookie"), out.header("Set-Cookie")}) {
      EXPECT_TRUE(cookie.startsWith("facets_report=")) << cookie.toStdString();
      EXPECT_EQ(cookie.contains("; Secure"), secure) << cookie.toStdString();
      EXPECT_TRUE(cookie.contains("; HttpOnly")) << cookie.toStdString();
    }
  }
}

// On both stores: who may upload and download progress.
class KnownStudentsTest : public ServiceTest {
 protected:
  HttpAnswer upload(const std::string& matricula, const std::string& email) {
    return post(kSaveData, uploadForm(matricula, email, counterValues({{"ww_feitas", 2}, {"mv_tempo_a", 30}})));
  }
  std::string download(const std::string& matricula, const std::string& email) {
    return post(kLoadUser, downloadForm(matricula, email)).text();
  }
};

TEST_F(KnownStudentsTest, OnlyAKnownStudentsProgressIsStoredAndGivenBack) {
  // Accounts: ana.souza (1001), bia.lima (no number); accepted domain: escola.test.
  struct Case {
    const char* matricula;
    const char* email;
    bool known;
  };
  const std::vector<Case> cases = {
      {"NULL", "ana.souza@partner.test", true},
      {"1001", "ANA.Souza@Partner.Test", true},
      {"NULL", "bia.lima@partner.test", true},
      {"7777", "bia.lima@partner.test", true},   // the account has no number to differ from
      {"9999", "ana.souza@partner.test", false},  // another student's number
      {"NULL", "nobody@partner.test", false},
      {"NULL", "ana.souza@elsewhere.test", false},
      {"NULL", "ana.souza", false},
      {"NULL", "NULL", false},
      {"1001", "NULL", false},
      {"NULL", "qualquer@escola.test", true},
      {"5555", "Outro@ESCOLA.test", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.matricula) + " " + c.email);
    const HttpAnswer a = upload(c.matricula, c.email);
    ASSERT_EQ(a.status, 200);
    // The app counts an upload as saved by its confirmation alone.
    EXPECT_EQ(progress::saveConfirmed(a.text()), c.known) << a.text();
    EXPECT_EQ(download(c.matricula, c.email) != "[{}]", c.known);
  }
  // The refusal stored nothing: with the check off the rows are still missing.
  start("[identity]\nknown_only=false\n");
  EXPECT_EQ(download("NULL", "nobody@partner.test"), "[{}]");
  // A school without accounts keeps everyone's progress...
  ASSERT_TRUE(progress::saveConfirmed(upload("NULL", "nobody@partner.test").text()));
  EXPECT_NE(download("NULL", "nobody@partner.test"), "[{}]");
  // ...and with the check back on, a row stored meanwhile is not given out.
  start();
  EXPECT_EQ(download("NULL", "nobody@partner.test"), "[{}]");
}

}  // namespace
}  // namespace facets::service::testing
