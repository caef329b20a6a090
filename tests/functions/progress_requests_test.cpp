// The progress messages as a child's taps and a bad network make them: one
// request at a time per button, and an answer that stops coming ends as the
// access error.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "platform/real_services.h"
#include "support/app_fixture.h"
#include "support/slow_server.h"

namespace facets::testing {
namespace {

class ProgressRequests : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    appState().email = "ana@example.com";
    open(QStringLiteral("settings"));
  }
  // A tap on the download button, then on the box's "Replace".
  void download() {
    ASSERT_TRUE(tap(QStringLiteral("btn_download")));
    ASSERT_TRUE(object("download_Box").shown());
    ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));  // the box's "Replace"
  }
  QString message() { return object("msg_Box").child(5).text(); }
};

TEST_F(ProgressRequests, QuickTapsSendOneRequestPerButtonUntilItsAnswer) {
  for (int k = 0; k < 5; ++k) ASSERT_TRUE(tap(QStringLiteral("btn_upload")));
  ASSERT_EQ(http.requests.size(), 1u);
  for (int k = 0; k < 3; ++k) download();
  ASSERT_EQ(http.requests.size(), 2u) << "the download is a button of its own";
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>the progress is already being sent")));

  http.requests[0].call->finish({}, "\"relatório salvo!\"", 200);
  frame();
  ASSERT_TRUE(object("msg_Box").shown()) << "the upload says it worked";
  ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
  ASSERT_TRUE(tap(QStringLiteral("btn_upload")));
  EXPECT_EQ(http.requests.size(), 3u) << "answered: the next tap sends again";
  download();
  EXPECT_EQ(http.requests.size(), 3u) << "the download still waits for its answer";
}

// The service answers a byte at a time, slower than a request may stall.
TEST_F(ProgressRequests, AnAnswerThatStopsComingIsTheAccessError) {
  SlowServer trickle({0, true, 100000, 1, 100});
  settings.set(QStringLiteral("service/base_url"),
               trickle.url().toString(QUrl::RemovePath));
  QtHttp network(QtHttp::kDefaultMaxAnswerBytes, 0.5);
  context.http = &network;
  open(QStringLiteral("settings"));
  ASSERT_TRUE(tap(QStringLiteral("btn_upload")));
  QElapsedTimer clock;
  clock.start();
  while (!object("msg_Box").shown() && clock.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    frame();
  }
  EXPECT_TRUE(object("msg_Box").shown());
  EXPECT_EQ(message(), QStringLiteral("Erro de acesso ao sistema!"));
  EXPECT_TRUE(log.contains(QStringLiteral("no progress for 0.5 s")));
  EXPECT_EQ(network.inFlight(), 0);
  context.http = &http;
}

}  // namespace
}  // namespace facets::testing
