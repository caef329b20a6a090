#pragma once
// A local HTTP server that answers as slowly as a bad network does: after a
// pause, in pieces of `piece` bytes every `every` ms, or never at all.
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace facets::testing {

class SlowServer {
 public:
  struct Pace {
    int pauseMs = 0;          // before the first byte
    bool headers = true;      // false: nothing is ever sent
    qsizetype bytes = 0;      // the body, announced by Content-Length
    qsizetype piece = 0;      // sent this many at a time (0: all at once)
    int every = 0;            // ms between pieces
  };
  explicit SlowServer(Pace pace) : pace_(pace) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      auto request = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
        const bool started = request->contains("\r\n\r\n");
        *request += socket->readAll();
        if (started || !request->contains("\r\n\r\n") || !pace_.headers) return;
        QTimer::singleShot(pace_.pauseMs, socket, [this, socket] { answer(socket); });
      });
    });
  }
  QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/answer").arg(server_.serverPort())); }

 private:
  void answer(QTcpSocket* socket) const {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(pace_.bytes) +
                  "\r\nConnection: close\r\n\r\n");
    if (pace_.piece <= 0) {
      socket->write(QByteArray(pace_.bytes, 'x'));
      socket->disconnectFromHost();
      return;
    }
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [pace = pace_, socket, sent] {
      const qsizetype n = std::min(pace.piece, pace.bytes - *sent);
      socket->write(QByteArray(n, 'x'));
      *sent += n;
      if (*sent >= pace.bytes) socket->disconnectFromHost();
    });
    timer->start(pace_.every);
  }

  Pace pace_;
  QTcpServer server_;
};

}  // namespace facets::testing
