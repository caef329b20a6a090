#pragma once
// A service with the teacher report open to the administrator token, and
// what the report's tests do to it: enrol students, add teachers and sign
// them in, upload, and read the list's markup.
#include <gmock/gmock.h>

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "service_fixture.h"
#include "store.h"

namespace facets::service::testing {

inline constexpr char kAdminToken[] = "adm-Q7c2Lw9XvT4pZr8NbK3s";
inline const QByteArray kReportIni = QByteArray("[report]\nadmin_token=") + kAdminToken + "\n";

HeaderList bearer(const QByteArray& token = kAdminToken);

// The first capture of each match of `pattern` in `text`.
std::vector<std::string> matches(const std::string& text, const QString& pattern);
// The logins of the list's rows, top to bottom, as they appear in the markup.
std::vector<std::string> listedLogins(const std::string& page);
// The text of each cell of the row of the student with stored id `id`.
std::vector<std::string> rowCells(const std::string& page, const std::string& id);

class ReportTestBase : public ServiceTest {
 protected:
  void SetUp() override;

  HttpAnswer getWith(const QString& route, const HeaderList& headers = {}) const {
    return httpSend("GET", base() + route, headers);
  }
  HttpAnswer loginWith(const QByteArray& formBody) const {
    return httpSend("POST", base() + "/relatorio/login", {}, formBody);
  }

  // A second handle on the service's database, as the administration command opens it.
  std::unique_ptr<Store> openOwnStore() const;

  // Enrols a student of the partner platform in a branch and class.
  void enrol(const std::string& login, const std::string& fullName, const std::string& course,
             const std::string& branch, const std::string& matricula = "");
  // Enrols many at once, as an import does.
  void enrolAll(const std::vector<Student>& students);

  // A teacher account; returns the Cookie header of their session.
  QByteArray teacherSession(const std::string& login, const std::vector<TeacherScope>& scopes,
                            bool admin = false);

  // Uploads a student and returns the stored row id.
  std::string upload(const std::string& matricula, const std::string& email,
                     const std::map<std::string, int>& counters);

  // Gives the uploads the times `byEmail`, on the stopped service's database.
  void setUploadTimes(const std::map<std::string, std::string>& byEmail);
};

}  // namespace facets::service::testing
