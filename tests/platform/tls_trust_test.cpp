// The real HTTP client against a local HTTPS server whose certificate comes
// from a throwaway authority: trusted only with that authority's file named,
// and never for a certificate that does not verify.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

#include "platform/real_services.h"

namespace facets {
namespace {

// Makes the keys and certificates of all cases with the openssl command in a temporary folder. The
// folder goes with the object, so a Pki must outlive whatever still reads its files.
class Pki {
 public:
  Pki() {
    // The authorities come first, because server() signs with their key and certificate files.
    authority("ca");
    authority("other-ca");
    server("server", "ca", "IP:127.0.0.1");
    server("elsewhere", "ca", "DNS:elsewhere.example");
    // Its own issuer: "self-signed, and untrusted".
    openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", file("self.key"), "-out", file("self.pem"), "-days", "2", "-subj", "/CN=127.0.0.1",
             "-addext", "subjectAltName=IP:127.0.0.1"});
    QFile junk(file("junk.pem"));
    if (junk.open(QIODevice::WriteOnly)) junk.write("not a certificate\n");
  }
  QString file(const QString& name) const { return dir_.filePath(name); }
  bool ok() const { return ok_; }

 private:
  void openssl(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    // The first failure sticks: ok_ stays false and later commands are no longer waited for. A
    // program that cannot be started fails here as well, since waitForFinished() then returns
    // false.
    ok_ = ok_ && p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok_) ADD_FAILURE() << "openssl " << args.join(u' ').toStdString() << ": " << p.readAllStandardError().toStdString();
  }
  void authority(const QString& name) {
    openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
             file(name + ".key"), "-out", file(name + ".pem"), "-days", "2", "-subj", "/CN=" + name,
             "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
  }
  // Works in three steps: a key with a signing request, a file of extensions, and the authority's
  // signature over both. The alternative name goes into the extensions, as that is where a client
  // looks for the host.
  void server(const QString& name, const QString& ca, const QString& altName) {
    openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
             file(name + ".key"), "-out", file(name + ".csr"), "-subj", "/CN=school service"});
    QFile ext(file(name + ".ext"));
    if (ext.open(QIODevice::WriteOnly))
      ext.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=" + altName.toUtf8() + "\n");
    // Writes the buffered text out before openssl, a separate process, reads the file.
    ext.close();
    openssl({"x509", "-req", "-in", file(name + ".csr"), "-CA", file(ca + ".pem"), "-CAkey", file(ca + ".key"),
             "-CAcreateserial", "-out", file(name + ".pem"), "-days", "2", "-extfile", file(name + ".ext")});
  }
  QTemporaryDir dir_;
  bool ok_ = true;
};

// A file that cannot be read gives empty bytes, from which Qt makes a null certificate or key.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers every request with "ok" over TLS with the given certificate.
class HttpsServer {
 public:
  HttpsServer(const QString& certFile, const QString& keyFile) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readAll(certFile), QSsl::Pem));
    tls.setPrivateKey(QSslKey(readAll(keyFile), QSsl::Ec, QSsl::Pem));
    server_.setSslConfiguration(tls);
    // No port is named, so the system picks a free one and url() reads it back. The address must
    // stay the one in the certificate's alternative name.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
      // One signal can stand for several waiting connections, so they are taken until none is
      // left.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
          if (!socket->readAll().contains("\r\n\r\n")) return;
          // The length must match the body, "ok", which is 2 bytes.
          socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
          socket->disconnectFromHost();
        });
      }
    });
  }
  QUrl url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/pupil_app/facets/check_novus.php").arg(server_.serverPort())); }

 private:
  QSslServer server_;
};

// Client and server share this thread, so the event loop has to run for either to get on. After 20
// seconds the call is returned even if unfinished, which is why callers assert done() first.
HttpCallPtr post(QtHttp& http, const QUrl& url) {
  HttpCallPtr call = http.postForm(url, "myform_hash=x&Email=a%40b");
  QElapsedTimer clock;
  clock.start();
  while (!call->done() && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return call;
}

TEST(SchoolCertificateAuthority, TrustedOnlyWhenItsFileIsNamedAndTheCertificateVerifies) {
  ASSERT_TRUE(QSslSocket::supportsSsl());
  const Pki pki;
  ASSERT_TRUE(pki.ok());
  struct Case {
    const char* what;
    const char* serverCert;  // and its .key
    const char* caFile;      // empty: the system's authorities only
    bool accepted;
  };
  // One thing is wrong in each refused case. The first five keep the good certificate and vary the
  // authority file; the last two name the right authority and vary the certificate, so there the
  // refusal is due to the certificate itself.
  const Case cases[] = {
      {"the school's CA named", "server", "ca.pem", true},
      {"no CA setting", "server", "", false},
      {"another CA named", "server", "other-ca.pem", false},
      {"the CA file is missing", "server", "missing.pem", false},
      {"the CA file holds no certificate", "server", "junk.pem", false},
      {"a certificate of the school's CA for another host", "elsewhere", "ca.pem", false},
      {"a self-signed certificate", "self", "ca.pem", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HttpsServer server(pki.file(QLatin1String(c.serverCert) + ".pem"), pki.file(QLatin1String(c.serverCert) + ".key"));
    // A new client for each case, so an authority named in one is not still trusted in the next.
    QtHttp http;
    if (*c.caFile) http.trustCaFile(pki.file(QLatin1String(c.caFile)));
    const HttpCallPtr call = post(http, server.url());
    ASSERT_TRUE(call->done());
    if (c.accepted) {
      EXPECT_EQ(call->error(), QString());
      EXPECT_EQ(call->body(), "ok");
      EXPECT_FALSE(call->untrustedServer());
    } else {
      EXPECT_NE(call->error(), QString());
      EXPECT_TRUE(call->body().isEmpty());
      EXPECT_TRUE(call->untrustedServer());
    }
  }
}

TEST(SchoolCertificateAuthority, APlainFailureIsNotTakenForACertificateOne) {
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const quint16 port = closed.serverPort();
  // The port was free to listen on a moment ago and now has no listener, so the connection is
  // refused before TLS begins. The number has to be read before close().
  closed.close();
  QtHttp http;
  const HttpCallPtr call = post(http, QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(port)));
  ASSERT_TRUE(call->done());
  EXPECT_NE(call->error(), QString());
  EXPECT_FALSE(call->untrustedServer());
}

}  // namespace
}  // namespace facets
