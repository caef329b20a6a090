// The real HTTP client against a local server: answers beyond the limit are
// refused as request errors.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/real_services.h"

namespace facets {
namespace {

// Answers every request with `bytes` bytes, announced by Content-Length or
// sent chunked.
class Server {
 public:
  Server(qsizetype bytes, bool chunked) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this, bytes, chunked] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, bytes, chunked] {
        if (!socket->readAll().contains("\r\n\r\n")) return;
        const QByteArray body(bytes, 'x');
        if (chunked) {
          socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
          for (qsizetype at = 0; at < body.size(); at += 4096) {
            const QByteArray part = body.mid(at, 4096);
            socket->write(QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n");
          }
          socket->write("0\r\n\r\n");
        } else {
          socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bytes) +
                        "\r\nConnection: close\r\n\r\n" + body);
        }
        socket->disconnectFromHost();
      });
    });
  }
  QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/answer").arg(server_.serverPort())); }

 private:
  QTcpServer server_;
};

HttpCallPtr fetch(QtHttp& http, const QUrl& url) {
  HttpCallPtr call = http.get(url);
  QElapsedTimer clock;
  clock.start();
  while (!call->done() && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return call;
}

TEST(HttpAnswerLimit, AnAnswerBeyondTheLimitIsARequestError) {
  for (const bool chunked : {false, true}) {
    SCOPED_TRACE(chunked ? "chunked" : "with a length");
    QtHttp http(100000);
    Server small(100000, chunked);
    const HttpCallPtr ok = fetch(http, small.url());
    ASSERT_TRUE(ok->done());
    EXPECT_EQ(ok->error(), QString());
    EXPECT_EQ(ok->body().size(), 100000);

    Server large(300000, chunked);
    const HttpCallPtr refused = fetch(http, large.url());
    ASSERT_TRUE(refused->done());
    EXPECT_EQ(refused->error(), QStringLiteral("the answer is larger than 100000 bytes"));
    EXPECT_TRUE(refused->body().isEmpty());
    EXPECT_EQ(http.inFlight(), 0);
  }
}

}  // namespace
}  // namespace facets
