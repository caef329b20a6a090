#include "platform/real_services.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <chrono>
#include <memory>
#include <QSslError>

#include "platform/log.h"
#include "platform/tls_trust.h"

namespace facets {
namespace {

// Aborts its reply when the last reference is dropped before the end.
class QtHttpCall : public HttpCall {
 public:
  explicit QtHttpCall(QNetworkReply* reply) : reply_(reply) {}
  ~QtHttpCall() override {
    if (reply_ && !done()) {
      QNetworkReply* r = reply_;
      reply_ = nullptr;
      r->abort();
    }
  }

 private:
  QPointer<QNetworkReply> reply_;
};

constexpr const char* kTooLarge = "facetsTooLarge";
constexpr const char* kStalled = "facetsStalled";

// Aborts `reply` once `seconds` pass without `bytes` more of it sent or
// received (a trickle of a byte a second never ends otherwise).
void abortWhenStalled(QNetworkReply* reply, double seconds, qint64 bytes) {
  auto* timer = new QTimer(reply);
  timer->setSingleShot(true);
  timer->setInterval(std::chrono::milliseconds(qint64(seconds * 1000)));
  QObject::connect(timer, &QTimer::timeout, reply, [reply] {
    reply->setProperty(kStalled, true);
    reply->abort();
  });
  auto mark = std::make_shared<qint64>(0);  // bytes moved when the timer last started
  const auto moved = [timer, mark, bytes](qint64 done) {
    if (done - *mark < bytes) return;
    *mark = done;
    timer->start();
  };
  QObject::connect(reply, &QNetworkReply::downloadProgress, timer, [moved](qint64 received, qint64) { moved(received); });
  QObject::connect(reply, &QNetworkReply::uploadProgress, timer, [moved](qint64 sent, qint64) { moved(sent); });
  timer->start();
}
constexpr const char* kUntrusted = "facetsUntrusted";

}  // namespace

QtHttp::QtHttp(qint64 maxAnswerBytes, double stallSeconds)
    : maxAnswerBytes_(maxAnswerBytes), stallSeconds_(stallSeconds) {
  manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}
QtHttp::~QtHttp() = default;

HttpCallPtr QtHttp::track(QNetworkReply* reply) {
  auto call = std::make_shared<QtHttpCall>(reply);
  std::weak_ptr<QtHttpCall> weak = call;
  ++inFlight_;
  // Announced or received beyond the limit: the transfer stops at once.
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply](qint64 received, qint64 total) {
    if (received <= maxAnswerBytes_ && total <= maxAnswerBytes_) return;
    if (reply->property(kTooLarge).toBool()) return;
    reply->setProperty(kTooLarge, true);
    reply->abort();
  });
  if (stallSeconds_ > 0) abortWhenStalled(reply, stallSeconds_, kProgressBytes);
  // The certificate is refused, whatever the errors; they go to the log.
  QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
    reply->setProperty(kUntrusted, true);
    for (const QSslError& e : errors) log::write(QStringLiteral("<facets>certificate refused: ") + e.errorString());
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, weak] {
    --inFlight_;
    reply->deleteLater();
    auto c = weak.lock();
    if (!c) return;
    QMap<QByteArray, QByteArray> headers;
    for (const auto& [name, value] : reply->rawHeaderPairs()) headers.insert(name, value);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status > 0) headers.insert("status", QByteArray::number(status));
    if (reply->property(kTooLarge).toBool()) {
      c->finish(QStringLiteral("the answer is larger than %1 bytes").arg(maxAnswerBytes_), {}, status, headers);
      return;
    }
    if (reply->property(kStalled).toBool()) {
      c->finish(QStringLiteral("no progress for %1 s").arg(stallSeconds_), {}, status, headers);
      return;
    }
    if (reply->property(kUntrusted).toBool() || reply->error() == QNetworkReply::SslHandshakeFailedError)
      c->markUntrustedServer();
    const QString error = reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
    c->finish(error, reply->readAll(), status, headers);
  });
  return call;
}

void QtHttp::trustCaFile(const QString& pemFile) {
  QString problem;
  tls_ = trustingCaFile(pemFile, &problem);
  if (!problem.isEmpty()) log::write(QStringLiteral("<facets>") + problem);
}

QNetworkRequest QtHttp::request(const QUrl& url) const {
  QNetworkRequest req(url);
  if (tls_) req.setSslConfiguration(*tls_);
  return req;
}

HttpCallPtr QtHttp::get(const QUrl& url) { return track(manager_.get(request(url))); }

HttpCallPtr QtHttp::postForm(const QUrl& url, const QByteArray& body) {
  QNetworkRequest req = request(url);
  req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
  return track(manager_.post(req, body));
}

void FileAnalytics::send(const QString& event, const EventData& data) {
  QJsonObject d;
  for (const auto& [k, v] : data) d.insert(k, v);
  QJsonObject line{{QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                   {QStringLiteral("event"), event},
                   {QStringLiteral("data"), d}};
  const QByteArray json = QJsonDocument(line).toJson(QJsonDocument::Compact);
  log::write(QStringLiteral("<facets>analytics: ") + QString::fromUtf8(json));
  QFile f(path_);
  if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
    f.write(json + '\n');
  } else {
    log::write(QStringLiteral("<facets>analytics: cannot write ") + path_);
  }
}

void DesktopBrowser::open(const QUrl& url) {
  log::write(QStringLiteral("<facets>open in browser: ") + url.toString());
  QDesktopServices::openUrl(url);
}

int SystemRandom::range(int low, int high) {
  return high <= low ? low : int(QRandomGenerator::global()->bounded(low, high));
}

namespace {

qint64 maxAnswerBytes(const Config& settings) {
  bool ok = false;
  const qint64 bytes = settings.value(QStringLiteral("http/max_answer_bytes")).toLongLong(&ok);
  return ok && bytes > 0 ? bytes : QtHttp::kDefaultMaxAnswerBytes;
}

double stallSeconds(const Config& settings) {
  bool ok = false;
  const double seconds = settings.value(QStringLiteral("http/stall_seconds")).toDouble(&ok);
  return ok && seconds > 0 ? seconds : QtHttp::kDefaultStallSeconds;
}

}  // namespace

RealServices::RealServices(const QString& dataDir, const QString& version, Config settings)
    : settings_(std::move(settings)),
      http_(maxAnswerBytes(settings_), stallSeconds(settings_)),
      analytics_(dataDir + QStringLiteral("/analytics.jsonl")) {
  // tls/ca_file: a path relative to the data folder, where school.ini is.
  if (const QString ca = settings_.value(QStringLiteral("tls/ca_file")); !ca.isEmpty())
    http_.trustCaFile(QDir(dataDir).absoluteFilePath(ca));
  context_.dataDir = dataDir;
  context_.version = version;
  context_.settings = &settings_;
  context_.http = &http_;
  context_.analytics = &analytics_;
  context_.browser = &browser_;
  context_.clock = &clock_;
  context_.random = &random_;
  context_.picker = &picker_;
  context_.microphone = &microphone_;
  context_.speaker = &speaker_;
  context_.video = &video_;
}

}  // namespace facets
