#pragma once
// The school service's paths and methods, as the HTTP layer routes them.
#include <span>

#include "http/router.h"

namespace facets::http {

enum ServiceRoute : int {
  kCheckNovus,
  kCheckUser,
  kSaveData,
  kLoadUser,
  kLinks,
  kDirectory,
  kActivityPage,   // /activity/NAME/: the practice pages the links point at by default
  kLessonPage,     // /lesson/NAME/: the reading pages of the lesson's links
  kReportList,     // the teacher report
  kReportStudent,  // /relatorio/aluno/ID
  kReportLogin,
  kReportLogout,
  kHealth,  // /healthz: whether the store answers
  kReportExport,  // /relatorio/exportar.csv: a class as CSV
};

std::span<const RouteSpec> serviceRoutes();

}  // namespace facets::http
