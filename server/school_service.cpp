#include "school_service.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QRegularExpression>
#include <functional>

#include "core/pure/service_paths.h"
#include "seeds.h"
#include "service_log.h"

namespace facets::service {
namespace {

using Method = QHttpServerRequest::Method;

// Route patterns are regular expressions; the fixed paths are matched literally.
QString literal(const char* path) { return QRegularExpression::escape(QString::fromLatin1(path)); }

QHttpServerResponse respond(const char* what, const std::function<Reply()>& handler) {
  Reply reply;
  try {
    reply = handler();
  } catch (const std::exception& e) {
    qCWarning(lcService).noquote() << what << "failed:" << e.what();
    reply = {500, "text/plain; charset=utf-8", "Internal Server Error"};
  }
  QHttpServerResponse response(reply.contentType, reply.body,
                               static_cast<QHttpServerResponse::StatusCode>(reply.status));
  for (const auto& [name, value] : reply.headers) response.addHeader(name, value);
  return response;
}

std::unique_ptr<Store> openSeeded(const ServiceConfig& config, const QString& databaseFile) {
  auto store = Store::open(databaseFile);
  loadSeeds(config, *store);
  return store;
}

}  // namespace

QString httpBaseUrl(const QHostAddress& address, quint16 port) {
  QHostAddress host = address;
  if (host == QHostAddress::Any || host == QHostAddress::AnyIPv4) host = QHostAddress::LocalHost;
  if (host == QHostAddress::AnyIPv6) host = QHostAddress::LocalHostIPv6;
  const QString name = host.protocol() == QAbstractSocket::IPv6Protocol
                           ? "[" + host.toString() + "]"
                           : host.toString();
  return QString("http://%1:%2").arg(name).arg(port);
}

SchoolService::SchoolService(ServiceConfig config, const QString& databaseFile)
    : store_(openSeeded(config, databaseFile)),
      report_(config, *store_),
      endpoints_(std::move(config), *store_) {
  addRoutes();
}

SchoolService::~SchoolService() = default;

void SchoolService::addRoutes() {
  const auto post = [this](const char* path, const char* what, auto handler) {
    server_.route(literal(path), Method::Post, [this, what, handler](const QHttpServerRequest& r) {
      return respond(what, [&] { return std::invoke(handler, endpoints_, r.body()); });
    });
  };
  post(web::kCheckNovusPath, "check_novus.php", &Endpoints::checkNovus);
  post(web::kCheckUserPath, "check_user_new.php", &Endpoints::checkUserNew);
  post(web::kSaveDataPath, "save_data.php", &Endpoints::saveData);
  post(web::kLoadUserPath, "load_user2.php", &Endpoints::loadUser);
  server_.route(literal(web::kLinksPath), Method::Get, [this] {
    return respond("get_links.php", [&] { return endpoints_.links(); });
  });
  server_.route(literal(web::kDirectoryPath), Method::Get, [this] {
    return respond("get2", [&] { return endpoints_.directory(); });
  });
  // The practice pages the link templates point at by default.
  server_.route("/activity/<arg>/", Method::Get, [this](const QString& name) {
    return respond("activity", [&] { return endpoints_.activityPage(name); });
  });
  // The teacher report.
  server_.route(literal("/relatorio"), Method::Get, [this](const QHttpServerRequest& r) {
    return respond("relatorio", [&] { return report_.list(reportRequest(r)); });
  });
  server_.route("/relatorio/aluno/<arg>", Method::Get,
                [this](const QString& id, const QHttpServerRequest& r) {
                  return respond("relatorio/aluno", [&] { return report_.student(id, reportRequest(r)); });
                });
  server_.route(literal("/relatorio/login"), Method::Post, [this](const QHttpServerRequest& r) {
    return respond("relatorio/login", [&] { return report_.login(reportRequest(r)); });
  });
  server_.route(literal("/relatorio/sair"), Method::Post, [this](const QHttpServerRequest& r) {
    return respond("relatorio/sair", [&] { return report_.logout(reportRequest(r)); });
  });
  server_.setMissingHandler([](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    qCInfo(lcService).noquote() << QVariant::fromValue(request.method()).toString().toUpper()
                                << request.url().path() << 404;
    responder.write(QByteArray("Not Found"), "text/plain; charset=utf-8",
                    QHttpServerResponder::StatusCode::NotFound);
  });
  server_.afterRequest([](QHttpServerResponse&& response, const QHttpServerRequest& request) {
    qCInfo(lcService).noquote() << QVariant::fromValue(request.method()).toString().toUpper()
                                << request.url().path() << int(response.statusCode());
    return std::move(response);
  });
}

quint16 SchoolService::listen(const QHostAddress& address, quint16 port) {
  const quint16 bound = server_.listen(address, port);
  if (bound != 0) {
    baseUrl_ = httpBaseUrl(address, bound);
    endpoints_.setOwnBaseUrl(baseUrl_);
  }
  return bound;
}

}  // namespace facets::service
