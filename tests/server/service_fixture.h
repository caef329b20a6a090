#pragma once
// A school service on a free loopback port with a temporary database, INI
// file and small seeds, and a blocking HTTP client for it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/pure/form.h"
#include "core/pure/service_paths.h"
#include "school_service.h"

namespace facets::service::testing {

inline constexpr char kAccountToken[] = "TESTKEYS4321";
inline constexpr char kEmailToken[] = "e2Check9Xy";
inline constexpr char kDomain[] = "partner.test";

inline constexpr const char* kCheckNovus = web::kCheckNovusPath;
inline constexpr const char* kCheckUser = web::kCheckUserPath;
inline constexpr const char* kSaveData = web::kSaveDataPath;
inline constexpr const char* kLoadUser = web::kLoadUserPath;
inline constexpr const char* kLinks = web::kLinksPath;
inline constexpr const char* kDirectory = web::kDirectoryPath;

// The directory seed: complete rows, a short one, one with null for its city.
inline constexpr char kDirectoryRows[] = R"([
  [1, "SP0001", "Rua A, 1", "01000-000", "(11) 3000-0001", "SP", "São Paulo", "Moema", "Filial", "m@x"],
  [2, "GO0002", "Rua B, 2", "74000-000", "(62) 3000-0002", "GO", "Goiânia", "Setor Bueno", "ZUVO", "s@x"],
  [3, "MG0003", "Rua C, 3", "30000-000", "(31) 3000-0003", "MG", "Belo Horizonte"],
  [4, "BA0004", "Rua D, 4", "40000-000", "(71) 3000-0004", "BA", null, "Barra", "Filial", "b@x"],
  [5, "AL0005", "Rua E, 5", "57000-000", "(82) 3000-0005", "AL", "Maceió", "Ponta Verde", "Franquia", "p@x"]
])";

using HeaderList = std::vector<std::pair<QByteArray, QByteArray>>;

struct HttpAnswer {
  int status = 0;  // 0: no answer
  QByteArray body;
  QByteArray contentType;
  HeaderList headers;
  std::string text() const { return body.toStdString(); }
  // The value of the first header called `name` (any case), or empty.
  QByteArray header(const QByteArray& name) const;
};

// Blocking requests, with a time limit so a hang fails instead of stalling.
HttpAnswer httpPost(const QString& url, const QByteArray& body);
HttpAnswer httpGet(const QString& url);
// A request as given: no cookie jar, redirects not followed. A body is sent
// as a URL-encoded form.
HttpAnswer httpSend(const QByteArray& method, const QString& url, const HeaderList& headers,
                    const QByteArray& body = {});

QByteArray form(const FormFields& fields);
// An upload of `values` (in counter order) for the given student.
FormFields uploadForm(const std::string& matricula, const std::string& email,
                      const std::vector<std::string>& values);
FormFields downloadForm(const std::string& matricula, const std::string& email);
// Upload values: zero but for the given counter columns (e.g. "ww_tempo_a").
std::vector<std::string> counterValues(const std::map<std::string, int>& byColumn);

void writeFile(const QString& path, const QByteArray& bytes);

// The store the service tests run on: SQLite, or PostgreSQL when the
// environment says FACETS_SERVICE_STORE=postgresql (scripts/with-postgres
// provides the server and FACETS_TEST_POSTGRES; without it those tests skip).
bool onPostgres();

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // (Re)starts the service on the same database; `extraIni` is appended to
  // the settings file. Stops the running one first.
  void start(const QByteArray& extraIni = {});
  void stop() { service_.reset(); }
  // A second service on the same settings and database, as a second process
  // of a school network would be.
  std::unique_ptr<SchoolService> another() const;
  // Empties the database: a new file, or a new PostgreSQL database.
  void resetDatabase();
  // On PostgreSQL: ends every connection to the test's database, as a
  // restart of the database server would.
  void cutDatabaseConnections();
  // Runs `use` on a connection of the test's own to the service's database.
  void withDatabase(const std::function<void(QSqlDatabase&)>& use) const;
  QString path(const QString& name) const { return dir_.filePath(name); }
  QString iniPath() const { return path(QStringLiteral("config/service.ini")); }
  QString sqliteFile() const { return path(QStringLiteral("service.sqlite")); }

  HttpAnswer post(const char* route, const FormFields& fields) const {
    return httpPost(base() + route, form(fields));
  }
  HttpAnswer post(const char* route, const QByteArray& body) const {
    return httpPost(base() + route, body);
  }
  HttpAnswer get(const QString& route) const { return httpGet(base() + route); }
  QString base() const { return service_->baseUrl(); }

  QTemporaryDir dir_;
  QString postgresDatabase_;  // on PostgreSQL: the test's own database
  std::unique_ptr<SchoolService> service_;
};

// Tests of the HTTP layer, which is the same whatever the store: run once,
// with the connection's port at hand.
class HttpOnlyTest : public ServiceTest {
 protected:
  void SetUp() override {
    if (onPostgres()) GTEST_SKIP() << "HTTP only";
    ServiceTest::SetUp();
  }
  std::uint16_t port() const { return static_cast<std::uint16_t>(QUrl(base()).port()); }
};

}  // namespace facets::service::testing
