#pragma once
// The teacher report: a read-only view of the uploaded progress behind the
// administrator token (report/admin_token).
//   GET  /relatorio              the students, sortable: ?sort=COLUMN&dir=asc|desc
//   GET  /relatorio/aluno/ID     one student's times, ID being the stored row id
//   POST /relatorio/login        form field "token"; starts a session cookie
//   POST /relatorio/sair         ends the session
// The token is taken from an "Authorization: Bearer" header or exchanged for
// a session on the login form; never from the address. Without either the
// pages answer 401 with the login form.
#include <QByteArray>
#include <QString>
#include <QUrlQuery>
#include <optional>
#include <string>
#include <vector>

#include "endpoints.h"
#include "report_access.h"
#include "service_config.h"
#include "store.h"

namespace facets::service {

// What the report reads of a request.
struct ReportRequest {
  QByteArray authorization;  // the "Authorization" header
  QByteArray cookies;        // the "Cookie" headers, joined by "; "
  QUrlQuery query;
  QByteArray body;
};

inline constexpr char kReportCookie[] = "facets_report";

class Report {
 public:
  Report(const ServiceConfig& config, Store& store);

  Reply list(const ReportRequest& request);
  Reply student(const QString& id, const ReportRequest& request);
  Reply login(const ReportRequest& request);
  Reply logout(const ReportRequest& request);

 private:
  // Why the request may not see the report, or nothing when it may.
  std::optional<QString> refusal(const ReportRequest& request) const;

  ReportAccess access_;
  Store& store_;
  std::vector<std::string> cardTitles_;
};

}  // namespace facets::service
