#pragma once
// The teacher report: a read-only view of the students and their uploads,
// for the administrator (report/admin_token) and for teacher accounts, each
// seeing only the branches and classes given to them.
//   GET  /relatorio                 the students, a page at a time:
//        ?filial=&turma=&nome=&situacao=&sort=COLUMN&dir=asc|desc&pagina=N
//   GET  /relatorio/aluno/ID        one student's page, ID being the upload's row id
//   GET  /relatorio/exportar.csv    the chosen class as CSV (filial and turma)
//   POST /relatorio/login           "usuario" and "senha", or the administrator's "token"
//   POST /relatorio/sair            ends the session
// The administrator token is taken from an "Authorization: Bearer" header or
// exchanged for a session on the login form; never from the address.
// Without either the pages answer 401 with the login form.
#include <QByteArray>
#include <QString>
#include <QTimeZone>
#include <QUrlQuery>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "endpoints.h"
#include "report_access.h"
#include "report_class.h"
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
  Reply exportCsv(const ReportRequest& request);
  Reply login(const ReportRequest& request);
  Reply logout(const ReportRequest& request);

 private:
  struct Reader {
    ReportReader rights;
    QString name;  // shown in the header
  };
  // Who is reading, or why the request may not.
  std::variant<Reader, QString> reader(const ReportRequest& request) const;
  StudentQuery studentQuery(const Reader& reader, const html::ListParams& params) const;

  ReportAccess access_;
  Store& store_;
  std::vector<std::string> cardTitles_;
  std::string mailDomain_;
  QTimeZone zone_;
};

}  // namespace facets::service
