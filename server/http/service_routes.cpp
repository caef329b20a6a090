/*
 * Gives the HTTP router one fixed table that ties each ServiceRoute number to a verb and a path.
 */
#include "http/service_routes.h"

#include <array>

#include "core/pure/service_paths.h"

namespace facets::http {

std::span<const RouteSpec> serviceRoutes() {
  using boost::beast::http::verb;
  // The rows follow the enum's order. The array's size must grow with a new route, since one row
  // too many does not compile.
  static constexpr std::array<RouteSpec, 14> routes = {{
      {kCheckNovus, verb::post, web::kCheckNovusPath},
      {kCheckUser, verb::post, web::kCheckUserPath},
      {kSaveData, verb::post, web::kSaveDataPath},
      {kLoadUser, verb::post, web::kLoadUserPath},
      {kLinks, verb::get, web::kLinksPath},
      {kDirectory, verb::get, web::kDirectoryPath},
      {kActivityPage, verb::get, "/activity/{}/"},
      {kLessonPage, verb::get, "/lesson/{}/"},
      {kReportList, verb::get, "/relatorio"},
      {kReportStudent, verb::get, "/relatorio/aluno/{}"},
      {kReportLogin, verb::post, "/relatorio/login"},
      {kReportLogout, verb::post, "/relatorio/sair"},
      {kHealth, verb::get, "/healthz"},
      {kReportExport, verb::get, "/relatorio/exportar.csv"},
  }};
  // The span stays valid because the array is static.
  return routes;
}

}  // namespace facets::http
