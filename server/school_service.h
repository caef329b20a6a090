#pragma once
// The reference school web service: every path the app calls and the
// teacher report, served by the HTTP layer (Boost.Beast over Boost.Asio, a
// worker thread per processor) over the store the settings name.
#include <QHostAddress>
#include <QString>
#include <functional>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "endpoints.h"
#include "rate_limit.h"
#include "report.h"
#include "service_config.h"
#include "store.h"

namespace facets::http {
class Server;
struct Request;
struct Response;
}  // namespace facets::http

namespace facets::service {

class SchoolService {
 public:
  // Opens the store (a new database is created and migrated) and fills its
  // empty tables from the seeds; `databaseFile` is the SQLite file when the
  // settings name no other store. Throws std::runtime_error on failure.
  SchoolService(ServiceConfig config, const QString& databaseFile);
  ~SchoolService();
  SchoolService(const SchoolService&) = delete;
  SchoolService& operator=(const SchoolService&) = delete;

  // Starts serving on the worker threads; `port` 0 takes any free port.
  // Returns the port, or 0 when the address cannot be bound.
  [[nodiscard]] quint16 listen(const QHostAddress& address, quint16 port = 0);
  // "http://ADDR:PORT" once listening.
  QString baseUrl() const { return baseUrl_; }
  // Stops accepting and answers every request already read; returns once no
  // connection is open or `deadline` has passed, with the connections left.
  std::size_t drain(std::chrono::milliseconds deadline);

 private:
  using Respond = std::function<void(http::Response)>;
  void dispatch(int route, const http::Request& request, Respond respond);
  void save(const http::Request& request, Respond respond);
  // What a client may do from its address: the refusal of a request over a
  // limit, or nothing; `respond` is wrapped to count failed report sign-ins.
  std::optional<http::Response> overClientLimits(int route, const http::Request& request, Respond& respond);

  ServiceConfig config_;
  std::unique_ptr<Store> store_;
  Report report_;
  Endpoints endpoints_;
  std::unique_ptr<http::Server> server_;
  QString baseUrl_;
  std::vector<std::string> trustedProxies_;
  RateLimit lookups_;         // account checks per address
  RateLimit reportFailures_;  // failed report sign-ins per address
};

// "http://ADDR:PORT" for a listening address; a wildcard address is given as
// the loopback address of its family.
QString httpBaseUrl(const QHostAddress& address, quint16 port);

}  // namespace facets::service
