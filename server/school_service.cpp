/*
 * Turns HTTP requests into calls on the endpoints, the report and the store, and their replies
 * back into HTTP responses. The constructor opens and seeds the store; listen() binds the port
 * first and only then starts the workers. A request enters through dispatch(), which applies the
 * limits per address and then answers on the spot, except an accepted upload, whose answer comes
 * from the store's callback. The destructor stops the server before the store's writer, because
 * running handlers use the store.
 */
#include "school_service.h"

#include <QUrlQuery>
#include <charconv>
#include <system_error>

#include "client_address.h"
#include "http/server.h"
#include "http/service_routes.h"
#include "seeds.h"
#include "service_log.h"

namespace facets::service {
namespace {

namespace bhttp = boost::beast::http;

// The empty braces are the header list, filled below; the reason stays apart from the body.
http::Response toResponse(Reply reply) {
  http::Response out{reply.status, reply.contentType.toStdString(), reply.body.toStdString(), {},
                     reply.reason.toStdString()};
  for (const auto& [name, value] : reply.headers)
    out.headers.emplace_back(name.toStdString(), value.toStdString());
  return out;
}

// A handler or the store failed. Only the first line of the error is
// logged: a database's detail lines may quote values.
http::Response failure(const std::string& error) {
  // The client gets only the fixed body; the error goes into the reason. "insert failed\nKey
  // (x)=(y)" gives "failed: insert failed", and a text without a line break is kept whole, since
  // find() then returns npos.
  return {500, "text/plain; charset=utf-8", "Internal Server Error", {},
          "failed: " + error.substr(0, error.find('\n'))};
}

// Turns an exception from the handler into a 500 response, so the caller always has one response
// to pass on and a failing handler does not leave its request unanswered.
template <typename Handler>
http::Response answer(Handler&& handler) {
  try {
    return toResponse(handler());
  } catch (const std::exception& e) {
    return failure(e.what());
  }
}

// The body without a copy: valid while the request is, which outlives every handler's call.
QByteArray bodyOf(const http::Request& request) {
  const std::string& body = request.message.body();
  // The array does not own these bytes: whatever is kept after the handler returns needs a deep
  // copy.
  return QByteArray::fromRawData(body.data(), static_cast<qsizetype>(body.size()));
}

QString argOf(const http::Request& request) {
  return QString::fromUtf8(request.arg.data(), static_cast<qsizetype>(request.arg.size()));
}

// Collects what the report needs in Qt types. Headers and query are copied, but the body is still
// a view of the request, so the result must not outlive it.
ReportRequest reportRequest(const http::Request& request) {
  ReportRequest out;
  for (const auto& field : request.message) {
    const QByteArray value(field.value().data(), static_cast<qsizetype>(field.value().size()));
    // If the header is repeated, the last one counts.
    if (field.name() == bhttp::field::authorization) out.authorization = value;
    // Cookies may come in several header fields; they are joined as one field would hold them, so
    // "a=1" and "b=2" become "a=1; b=2".
    if (field.name() == bhttp::field::cookie)
      out.cookies += (out.cookies.isEmpty() ? QByteArray() : QByteArray("; ")) + value;
  }
  out.query = QUrlQuery(QString::fromUtf8(request.query.data(), static_cast<qsizetype>(request.query.size())));
  out.body = bodyOf(request);
  return out;
}

// One line per request: method, path, status and the reason of a refusal,
// put together in a buffer each thread keeps.
void logRequest(const http::LogLine& line) {
  // Checked first, so that a switched-off category costs no formatting.
  if (!lcService().isInfoEnabled()) return;
  thread_local std::string text;
  // assign() keeps the buffer's capacity, so later lines on the same thread seldom allocate.
  text.assign(line.method);
  text += ' ';
  text += line.path;
  text += ' ';
  char status[16];
  // to_chars writes no terminating zero; its ptr marks where the digits end.
  text.append(status, std::to_chars(status, status + sizeof status, line.status).ptr);
  if (!line.reason.empty()) {
    text += ' ';
    text += line.reason;
  }
  // The text goes in as an argument, never as the format: a path may hold '%'.
  qCInfo(lcService, "%s", text.c_str());
}

// Opens and seeds in one expression, so the constructor can have a filled store before it builds
// the members that use it. If seeding throws, the store is closed again on the way out.
std::unique_ptr<Store> openSeeded(const ServiceConfig& config, const QString& databaseFile) {
  auto store = openStore(config, databaseFile);
  loadSeeds(config, *store);
  return store;
}

// `limit` must be the one that refused the client, since the Retry-After seconds are taken from
// it.
http::Response tooMany(const RateLimit& limit, const std::string& client, std::string reason) {
  http::Response r{429, "text/plain; charset=utf-8", "Too Many Requests", {}, std::move(reason)};
  r.headers.emplace_back("Retry-After", std::to_string(limit.retryAfterSeconds(client)));
  return r;
}

std::vector<std::string> addressesOf(const QStringList& list) {
  std::vector<std::string> out;
  // Parsing and printing again gives each address one spelling, so "0:0:0:0:0:0:0:1" becomes "::1"
  // and addresses can be compared as text.
  for (const QString& address : list) out.push_back(QHostAddress(address).toString().toStdString());
  return out;
}

// Matches whole path segments: "/relatorio/x" is the report's, "/relatorios" is not.
bool isReportPath(std::string_view path) { return path == "/relatorio" || path.starts_with("/relatorio/"); }

http::Limits limitsOf(const ServiceConfig& config) {
  using std::chrono::seconds;
  http::Limits limits;
  // loadConfig() accepts only positive numbers for these settings, so the casts to unsigned types
  // keep their value.
  limits.connectionsPerAddress = static_cast<std::size_t>(config.connectionsPerAddress);
  limits.unlimitedAddresses = addressesOf(config.trustedProxies);
  limits.headerBytes = static_cast<std::size_t>(config.maxHeaderBytes);
  limits.bodyBytes = static_cast<std::uint64_t>(config.maxBodyBytes);
  limits.readTimeout = seconds(config.readTimeoutSeconds);
  // Writing has no setting of its own and shares the one for reading.
  limits.writeTimeout = seconds(config.readTimeoutSeconds);
  limits.idleTimeout = seconds(config.idleTimeoutSeconds);
  limits.listenBacklog = config.listenBacklog;
  // Every connection takes a file descriptor; some stay for the database and logs.
  constexpr std::size_t kSpareFiles = 64;
  // Raised before the connection limit is worked out, which depends on the result.
  const std::size_t files = http::raiseOpenFileLimit();
  limits.maxConnections = static_cast<std::size_t>(config.maxConnections);
  // With 1024 files and 10000 connections configured, the limit becomes 960. The first test keeps
  // the unsigned subtraction from wrapping round; with 64 files or fewer the configured number
  // stands.
  if (files > kSpareFiles && limits.maxConnections > files - kSpareFiles) {
    limits.maxConnections = files - kSpareFiles;
    qCWarning(lcService, "limits/max_connections lowered to %zu: the process may open %zu files",
              limits.maxConnections, files);
  }
  return limits;
}

}  // namespace

QString httpBaseUrl(const QHostAddress& address, quint16 port) {
  QHostAddress host = address;
  if (host == QHostAddress::Any || host == QHostAddress::AnyIPv4) host = QHostAddress::LocalHost;
  if (host == QHostAddress::AnyIPv6) host = QHostAddress::LocalHostIPv6;
  const QString name = host.protocol() == QAbstractSocket::IPv6Protocol
                           ? QLatin1Char('[') + host.toString() + QLatin1Char(']')
                           : host.toString();
  return QStringLiteral("http://%1:%2").arg(name).arg(port);
}

// Members are built in the order the class declares them: config_ and store_ must stay ahead of
// report_ and endpoints_, which are built from them. The first limit counts over a minute, the
// second over an hour.
SchoolService::SchoolService(ServiceConfig config, const QString& databaseFile)
    : config_(std::move(config)),
      store_(openSeeded(config_, databaseFile)),
      report_(config_, *store_),
      endpoints_(config_, *store_),
      trustedProxies_(addressesOf(config_.trustedProxies)),
      lookups_(config_.lookupsPerMinute, std::chrono::minutes(1)),
      reportFailures_(config_.reportFailuresPerHour, std::chrono::hours(1)) {
  // The start's connection is not one of the workers'.
  store_->releaseThread();
}

std::size_t SchoolService::drain(std::chrono::milliseconds deadline) {
  // Before a successful listen() there is no server and so no connection left.
  return server_ ? server_->drain(deadline) : 0;
}

SchoolService::~SchoolService() {
  // The workers end first (each closes its connections), then the writer
  // answers what it still holds; those answers go nowhere.
  if (server_) server_->stop();
  store_->stopWriting();
  // Destroyed last: the writer's final callbacks call answer functions that this server handed
  // out.
  server_.reset();
}

quint16 SchoolService::listen(const QHostAddress& address, quint16 port) {
  http::ServerOptions options;
  options.limits = limitsOf(config_);
  options.threads = static_cast<unsigned>(config_.threads);
  options.log = &logRequest;
  // Each worker's connection is opened before it serves: a database that
  // refuses them stops the start.
  options.threadStart = [store = store_.get()] { store->connectThread(); };
  options.threadExit = [store = store_.get()] { store->releaseThread(); };
  const auto routes = http::serviceRoutes();
  auto server = std::make_unique<http::Server>(
      std::vector<http::RouteSpec>(routes.begin(), routes.end()),
      [this](int route, const http::Request& request, Respond respond) {
        dispatch(route, request, std::move(respond));
      },
      std::move(options));
  quint16 bound = 0;
  // On failure the local server is dropped and server_ stays empty, so drain() and the destructor
  // act as if listen() had not been called.
  try {
    bound = server->listen(address.toString().toStdString(), port);
  } catch (const std::system_error& e) {
    qCWarning(lcService, "cannot listen: %s", e.what());
    return 0;
  }
  // Uses the port really bound, which differs from `port` when that is 0. The address is handed to
  // the endpoints before start(), so no request can be handled without it.
  baseUrl_ = httpBaseUrl(address, bound);
  endpoints_.setOwnBaseUrl(baseUrl_);
  server_ = std::move(server);
  server_->start();
  return bound;
}

// Lookups are counted as they come; report sign-ins are counted only when they fail. Other routes
// pass unchanged, without working out the client's address.
std::optional<http::Response> SchoolService::overClientLimits(int route, const http::Request& request,
                                                             Respond& respond) {
  const bool lookup = route == http::kCheckNovus || route == http::kCheckUser;
  const bool report = isReportPath(request.path);
  if (!lookup && !report) return std::nullopt;
  std::string client = clientAddress(request, trustedProxies_);
  if (lookup) {
    // take() counts this lookup as well as testing the limit.
    if (lookups_.take(client)) return std::nullopt;
    return tooMany(lookups_, client, "too many account checks from one address");
  }
  // A sign-in: a form sent to the report, or a token in the header.
  const bool signIn = request.message.method() == bhttp::verb::post ||
                      request.message.find(bhttp::field::authorization) != request.message.end();
  // This only looks at the count. The failure is counted in the wrapper below, once the answer is
  // known to be 401, so a successful sign-in uses up nothing.
  if (signIn && reportFailures_.exhausted(client))
    return tooMany(reportFailures_, client, "too many failed sign-ins from one address");
  // The new function is complete, with the old `respond` moved into it, before it is assigned over
  // the old one. It owns the client's address, as it may run after this method has returned.
  respond = [this, signIn, client = std::move(client), respond = std::move(respond)](http::Response r) {
    if (signIn && r.status == 401) reportFailures_.take(client);
    // Added to each cookie the report sets: "a=1; Path=/" becomes "a=1; Path=/; Secure".
    if (config_.reportSecureCookie)
      for (auto& [name, value] : r.headers)
        if (name == "Set-Cookie") value += "; Secure";
    respond(std::move(r));
  };
  return std::nullopt;
}

// Every path calls `respond` once or hands it to save(). The handlers' lambdas may capture the
// request by reference because answer() runs them before it returns.
void SchoolService::dispatch(int route, const http::Request& request, Respond respond) {
  // Comes before any handler, so a refused request costs no database work. It may also replace
  // `respond`, which the cases below must then use.
  if (auto refused = overClientLimits(route, request, respond)) return respond(std::move(*refused));
  switch (route) {
    case http::kCheckNovus:
      return respond(answer([&] { return endpoints_.checkNovus(bodyOf(request)); }));
    case http::kCheckUser:
      return respond(answer([&] { return endpoints_.checkUserNew(bodyOf(request)); }));
    case http::kSaveData: return save(request, std::move(respond));
    case http::kLoadUser:
      return respond(answer([&] { return endpoints_.loadUser(bodyOf(request)); }));
    case http::kLinks: return respond(answer([&] { return endpoints_.links(); }));
    case http::kDirectory: return respond(answer([&] { return endpoints_.directory(); }));
    case http::kActivityPage:
      return respond(answer([&] { return endpoints_.activityPage(argOf(request)); }));
    case http::kLessonPage:
      return respond(answer([&] { return Endpoints::lessonPage(argOf(request)); }));
    case http::kReportList:
      return respond(answer([&] { return report_.list(reportRequest(request)); }));
    case http::kReportStudent:
      return respond(answer([&] { return report_.student(argOf(request), reportRequest(request)); }));
    case http::kReportLogin:
      return respond(answer([&] { return report_.login(reportRequest(request)); }));
    case http::kReportExport:
      return respond(answer([&] { return report_.exportCsv(reportRequest(request)); }));
    case http::kReportLogout:
      return respond(answer([&] { return report_.logout(reportRequest(request)); }));
    case http::kHealth: {
      // Asks the database itself, so 200 means more than a running process; no-store keeps caches
      // from repeating an old answer.
      const bool up = store_->answers();
      http::Response health{up ? 200 : 503, "text/plain; charset=utf-8", up ? "ok" : "store not answering", {},
                            up ? "" : "store not answering"};
      health.headers.emplace_back("Cache-Control", "no-store");
      return respond(std::move(health));
    }
  }
  // Reached only by a route number without a case above.
  respond(failure("no handler for the route"));
}

// An upload is answered once its row is durable: the store's group commit
// calls back after the transaction that holds it.
void SchoolService::save(const http::Request& request, Respond respond) {
  // Holds either the row to store or the reply that refuses the upload.
  std::variant<Progress, Reply> upload;
  try {
    upload = endpoints_.readUpload(bodyOf(request));
  } catch (const std::exception& e) {
    return respond(failure(e.what()));
  }
  if (auto* refused = std::get_if<Reply>(&upload)) return respond(toResponse(std::move(*refused)));
  // The callback owns `respond` and nothing of the request, since it may run after this method has
  // returned. An empty error text means the row was saved.
  store_->saveProgress(std::get<Progress>(std::move(upload)),
                       [respond = std::move(respond)](const std::string& error) {
                         respond(error.empty() ? toResponse(Endpoints::saved()) : failure(error));
                       });
}

}  // namespace facets::service
