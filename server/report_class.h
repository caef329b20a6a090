#pragma once
// The report's list of students (a class when a branch and class are
// chosen): filters, sortable columns, pages of at most 100 students, the
// totals of what the filters give, and the CSV export of a class.
#include <QByteArray>
#include <QString>
#include <QTimeZone>
#include <QUrlQuery>
#include <string>
#include <vector>

#include "store.h"

namespace facets::service::html {

inline constexpr int kPageSize = 100;

// What the address asks for: ?filial=&turma=&nome=&situacao=&sort=&dir=&pagina=
struct ListParams {
  std::string branch;
  std::string courseName;
  std::string name;
  StartedFilter started = StartedFilter::Any;
  bool unenrolled = false;  // situacao=sem-cadastro, for the administrator
  StudentOrder order = StudentOrder::Name;
  bool descending = false;
  int page = 1;
  bool isClass() const { return !branch.empty() && !courseName.empty() && !unenrolled; }
};

// Unknown names give the defaults; the administrator-only filter is dropped
// for a teacher.
ListParams listParams(const QUrlQuery& query, bool admin);

struct ListView {
  ListParams params;
  std::vector<StudentRow> rows;  // this page's
  StudentTotals totals;          // figures only for a class
  std::vector<TeacherScope> classes;  // the filters' choices
  bool admin = false;
  QString reader;     // who is signed in, for the header
  QTimeZone zone;
  QString thisWeek;   // Monday of this week, "yyyy-MM-dd"
};

QByteArray listPage(const ListView& view);
// The class's students as CSV: UTF-8 with a byte order mark, ';' between
// fields (as spreadsheets set to Portuguese read them), a header row.
QByteArray classCsv(const std::vector<StudentRow>& rows, const QTimeZone& zone);

}  // namespace facets::service::html
