// What every POST path refuses before it looks at the data: a wrong or
// missing token (403), a malformed form or missing field (400), an oversized
// body (413). Tokens never reach the log.
#include <QFile>
#include <QtGlobal>
#include <map>
#include <mutex>

#include "progress_fields.h"
#include "service_fixture.h"
#include "service_process.h"

namespace facets::service::testing {
namespace {

// One POST path with a form it answers with 200. The tests below copy that form and break one
// thing at a time, so a refusal can be put down to that change.
struct PostPath {
  const char* route;
  const char* token;
  FormFields fields;  // a complete form, token first
};

// The order matters to two tests: the log test maps line numbers back to entries, and the stderr
// test takes the last entry as the kLoadUser form. The empty Matricula for kCheckUser shows that a
// field may be empty, although leaving it out gives 400.
std::vector<PostPath> postPaths() {
  return {
      {kCheckNovus, kEmailToken, {{"myform_hash", kEmailToken}, {"Email", "ana.souza@partner.test"}}},
      {kCheckUser,
       kAccountToken,
       {{"myform_hash", kAccountToken}, {"Matricula", ""}, {"Email", "ana.souza@partner.test"}}},
      {kSaveData, kAccountToken,
       uploadForm("NULL", "ana.souza@partner.test", std::vector<std::string>(counters().size(), "1"))},
      {kLoadUser, kAccountToken, downloadForm("NULL", "ana.souza@partner.test")},
  };
}

// Works on its own copy and overwrites whatever field comes first, so the form must be non-empty
// and start with the token.
FormFields withToken(FormFields f, const std::string& token) {
  f.front().second = token;
  return f;
}

using RequestsTest = ServiceTest;

TEST_F(RequestsTest, CompleteFormsAreAnswered) {
  for (const PostPath& p : postPaths()) EXPECT_EQ(post(p.route, p.fields).status, 200) << p.route;
}

TEST_F(RequestsTest, WrongOrMissingTokenIsForbidden) {
  for (const PostPath& p : postPaths()) {
    SCOPED_TRACE(p.route);
    // The other token is valid elsewhere in the service, so this checks that each path accepts
    // only its own. Comparing through std::string compares the characters, not the pointers.
    const std::string other = p.token == std::string(kAccountToken) ? kEmailToken : kAccountToken;
    const std::string right = p.token;
    // Near misses on both sides: empty, the other path's token, one character short, one too long,
    // and lower-cased. The last differs from the right token only if that token contains an
    // upper-case letter.
    for (const std::string& token : {std::string(), other, right.substr(0, right.size() - 1),
                                     right + "0", QString::fromStdString(right).toLower().toStdString()}) {
      SCOPED_TRACE("token \"" + token + "\"");
      EXPECT_EQ(post(p.route, withToken(p.fields, token)).status, 403);
    }
    // Dropping the first field removes the token and leaves the rest complete, and the answer is
    // 403, not the 400 given for other missing fields.
    FormFields without(p.fields.begin() + 1, p.fields.end());
    EXPECT_EQ(post(p.route, without).status, 403);
    // Two copies of the right token are refused as well, and again with 403 where another repeated
    // field gives 400.
    FormFields twice = p.fields;
    twice.emplace_back("myform_hash", p.token);
    EXPECT_EQ(post(p.route, twice).status, 403);
  }
}

TEST_F(RequestsTest, MalformedFormIsABadRequest) {
  for (const PostPath& p : postPaths()) {
    // Each bad body is a complete form plus one defect, so token and fields are right and only the
    // syntax can cause the 400. The defects are empty pairs, a name without "=", bad or cut-off
    // percent escapes, a raw space, a NUL, bytes that are not UTF-8 and an empty name.
    const QByteArray good = form(p.fields);
    for (const QByteArray& bad : {good + "&", good + "&&x=1", good + "&x", good + "&x=%zz",
                                  good + "&x=%4", good + "&x=a b", good + "&x=%00",
                                  good + "&x=%C3%28", good + "&=1", QByteArray("&") + good}) {
      SCOPED_TRACE(std::string(p.route) + " " + bad.right(12).toStdString());
      EXPECT_EQ(post(p.route, bad).status, 400);
    }
  }
}

TEST_F(RequestsTest, MissingOrRepeatedFieldIsABadRequest) {
  for (const PostPath& p : postPaths()) {
    // Starts at 1 because field 0 is the token, whose absence gives 403 instead of 400.
    for (std::size_t i = 1; i < p.fields.size(); ++i) {
      SCOPED_TRACE(std::string(p.route) + " without " + p.fields[i].first);
      FormFields missing = p.fields;
      missing.erase(missing.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_EQ(post(p.route, missing).status, 400);
      FormFields repeated = p.fields;
      // The copy carries the same value as the first, so the repetition alone is refused, not a
      // conflict between values.
      repeated.push_back(p.fields[i]);
      EXPECT_EQ(post(p.route, repeated).status, 400);
    }
    // A field the path does not read is no reason to refuse.
    FormFields extra = p.fields;
    extra.emplace_back("versao", "2");
    EXPECT_EQ(post(p.route, extra).status, 200) << p.route;
  }
}

TEST_F(RequestsTest, OversizedBodyIsRefused) {
  for (const PostPath& p : postPaths()) {
    SCOPED_TRACE(p.route);
    const QByteArray good = form(p.fields) + "&pad=";
    // The padding brings the whole body to 65537 bytes, one over the 64 KiB cap. If the good part
    // took 100 bytes, 65437 would be added.
    EXPECT_EQ(post(p.route, good + QByteArray(64 * 1024 - good.size() + 1, 'a')).status, 413);
    // At the cap the body is read (and here refused for its overlong field).
    EXPECT_EQ(post(p.route, good + QByteArray(64 * 1024 - good.size(), 'a')).status, 400);
  }
  // Restarts the service with a cap of 100 bytes. The padding alone is 100 bytes, so the body is
  // over the cap whatever the form's length.
  start("[limits]\nmax_body_bytes=100\n");
  EXPECT_EQ(post(kLoadUser, form(downloadForm("NULL", "ana.souza@partner.test")) + "&pad=" +
                                QByteArray(100, 'a'))
                .status,
            413);
}

std::mutex logMutex;
// Null means captured messages are dropped. It points at a local list of the test, so it is set
// before the handler goes in and cleared after the handler is taken out.
QStringList* logLines = nullptr;

// The lock keeps appends from different threads apart. While this handler is installed, messages
// of every type end here and are not passed on to the previous one.
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message) {
  std::lock_guard lock(logMutex);
  if (logLines) logLines->append(message);
}

TEST_F(RequestsTest, EachRequestLogsOneLineWithItsReasonAndNoToken) {
  QStringList lines;
  logLines = &lines;
  const QtMessageHandler previous = qInstallMessageHandler(captureLog);
  // Three requests per path, one at a time, so the lines arrive in request order and can be
  // matched by index.
  for (const PostPath& p : postPaths()) {
    post(p.route, p.fields);                             // accepted
    post(p.route, withToken(p.fields, "LEAKED-guess"));  // wrong token
    post(p.route, form(p.fields) + "&%zz");              // malformed after the token
  }
  qInstallMessageHandler(previous);
  logLines = nullptr;
  // Fatal on purpose: a surplus line would make the loop below index past the end of postPaths().
  ASSERT_EQ(lines.size(), 3 * qsizetype(postPaths().size())) << lines.join(u'\n').toStdString();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const std::string route = postPaths()[std::size_t(i / 3)].route;
    const QString expected[] = {QStringLiteral("POST %1 200").arg(route.c_str()),
                                QStringLiteral("POST %1 403 missing or wrong token").arg(route.c_str()),
                                QStringLiteral("POST %1 400 malformed form: ").arg(route.c_str())};
    // Only the start is compared, because the malformed-form line goes on with a detail after the
    // colon.
    EXPECT_TRUE(line.startsWith(expected[i % 3])) << line.toStdString();
    EXPECT_FALSE(line.contains(kAccountToken)) << line.toStdString();
    EXPECT_FALSE(line.contains(kEmailToken)) << line.toStdString();
    EXPECT_FALSE(line.contains("LEAKED")) << line.toStdString();
    EXPECT_FALSE(line.contains("ana.souza")) << line.toStdString();
  }
}

TEST_F(RequestsTest, TheProgramWritesEachRequestsLineToStderrAndLosesNoneAsItStops) {
  // The program writes its log from a thread of its own, in batches.
  const QString log = path(QStringLiteral("stderr.log"));
  ServiceProcess service(iniPath(), path(QStringLiteral("process.sqlite")), log);
  ASSERT_NE(service.port(), 0);
  const QString url = QStringLiteral("http://127.0.0.1:%1").arg(service.port());
  const PostPath download = postPaths().back();
  constexpr int kRounds = 300;
  // 300 rounds of three requests should leave 900 lines, with an accepted, a refused and an
  // unknown-path request in each round.
  for (int i = 0; i < kRounds; ++i) {
    ASSERT_EQ(httpPost(url + kLoadUser, form(withToken(download.fields, "LEAKED-guess"))).status, 403);
    ASSERT_EQ(httpPost(url + kLoadUser, form(download.fields)).status, 200);
    ASSERT_EQ(httpGet(url + QStringLiteral("/nowhere")).status, 404);
  }
  // The process must have stopped before the file is read, since its last batch may be written
  // only then.
  service.stop();
  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  const std::string route = kLoadUser;
  const std::map<std::string, int> expected = {
      {"facets.service: POST " + route + " 403 missing or wrong token", kRounds},
      {"facets.service: POST " + route + " 200", kRounds},
      {"facets.service: GET /nowhere 404", kRounds}};
  // Counts only lines that match an expected text in full, so other output is ignored apart from
  // the leak checks. Comparing the maps then fails on a lost line as well as on a doubled one.
  std::map<std::string, int> seen;
  for (const QByteArray& line : lines) {
    EXPECT_FALSE(line.contains(kAccountToken)) << line.toStdString();
    EXPECT_FALSE(line.contains("LEAKED")) << line.toStdString();
    if (expected.count(line.toStdString())) ++seen[line.toStdString()];
  }
  EXPECT_EQ(seen, expected);
}

TEST_F(RequestsTest, AWrongMethodOnAKnownPathIsNotAllowed) {
  struct Case {
    QByteArray method;
    const char* route;
    const char* allowed;
  };
  // The requests carry no token or form, yet the POST paths answer 405 and not 403, so the method
  // is judged before the token.
  for (const Case& c : {Case{"GET", kSaveData, "POST"}, Case{"PUT", kCheckNovus, "POST"},
                        Case{"POST", kLinks, "GET"}, Case{"DELETE", kDirectory, "GET"},
                        Case{"POST", "/activity/checkpoint-1-12/", "GET"},
                        Case{"GET", "/relatorio/login", "POST"}, Case{"POST", "/relatorio/aluno/1", "GET"}}) {
    SCOPED_TRACE(c.method.toStdString() + " " + c.route);
    const HttpAnswer a = httpSend(c.method, base() + c.route, {});
    EXPECT_EQ(a.status, 405);
    EXPECT_EQ(a.header("Allow"), c.allowed);
  }
  // An unknown path stays 404 whatever the method, so 405 also tells the caller that the path
  // exists.
  EXPECT_EQ(httpSend("PUT", base() + "/nowhere", {}).status, 404);
}

}  // namespace
}  // namespace facets::service::testing
