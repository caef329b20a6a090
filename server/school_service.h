#pragma once
// The reference school web service: every path the app calls, on one
// QHttpServer, over one SQLite database.
#include <QHostAddress>
#include <QHttpServer>
#include <QString>
#include <memory>

#include "endpoints.h"
#include "report.h"
#include "service_config.h"
#include "store.h"

namespace facets::service {

class SchoolService {
 public:
  // Opens `databaseFile` (created and migrated when needed) and fills its
  // empty tables from the seeds. Throws std::runtime_error on failure.
  SchoolService(ServiceConfig config, const QString& databaseFile);
  ~SchoolService();

  // Starts listening; `port` 0 takes any free port. Returns the port, or 0
  // when the address cannot be bound.
  quint16 listen(const QHostAddress& address, quint16 port = 0);
  // "http://ADDR:PORT" once listening.
  QString baseUrl() const { return baseUrl_; }

 private:
  void addRoutes();

  std::unique_ptr<Store> store_;
  Report report_;
  Endpoints endpoints_;
  QHttpServer server_;
  QString baseUrl_;
};

// "http://ADDR:PORT" for a listening address; a wildcard address is given as
// the loopback address of its family.
QString httpBaseUrl(const QHostAddress& address, quint16 port);

}  // namespace facets::service
