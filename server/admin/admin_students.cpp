// students: the partner platform's accounts the service answers for,
// imported from the school's list.
#include <QFile>
#include <QHash>
#include <map>

#include "admin.h"
#include "csv.h"

namespace facets::service::admin {
namespace {

// The values index the array at[] in parseStudents. kColumns must stay last, as it is the array's
// size and no column itself.
enum Column { kLogin, kMatricula, kFullName, kCourse, kBranch, kActive, kColumns };

// Header names of each column; "active" may be left out.
const std::map<QString, Column>& headerNames() {
  // The names must be in lower case, since the header cells are lowered before they are looked up.
  // Several names may lead to one column.
  static const std::map<QString, Column> names = {
      {QStringLiteral("login"), kLogin},          {QStringLiteral("matricula"), kMatricula},
      {QStringLiteral("student_number"), kMatricula}, {QStringLiteral("full_name"), kFullName},
      {QStringLiteral("nome"), kFullName},        {QStringLiteral("course"), kCourse},
      {QStringLiteral("course_name"), kCourse},   {QStringLiteral("curso"), kCourse},
      {QStringLiteral("branch"), kBranch},        {QStringLiteral("filial"), kBranch},
      {QStringLiteral("unidade"), kBranch},       {QStringLiteral("active"), kActive},
  };
  return names;
}

// An empty cell counts as yes, so a blank in the active column leaves the student active. A word
// of neither list gives nullopt, which parseStudents reports as a problem.
std::optional<bool> yesOrNo(const QString& value) {
  const QString v = value.trimmed().toLower();
  if (v.isEmpty() || v == u"1" || v == u"yes" || v == u"sim" || v == u"true") return true;
  if (v == u"0" || v == u"no" || v == u"nao" || v == u"não" || v == u"false") return false;
  return std::nullopt;
}

// The name the app greets with: the first word of the full name.
std::string firstName(const QString& fullName) {
  // simplified() drops the outer spaces and joins inner runs into one, so "  A  B" gives "A". An
  // empty name gives an empty text.
  return fullName.simplified().section(u' ', 0, 0).toStdString();
}

// Gathers the problems of all lines and throws them together at the end, so the administrator can
// mend the file in one go. It does not touch the store.
std::vector<Student> parseStudents(const QString& path, const QByteArray& bytes, const QString& mailDomain) {
  const std::vector<CsvRecord> records = readCsv(bytes);
  if (records.empty()) throw AdminError(path + QStringLiteral(": no header line"));
  int at[kColumns];
  // -1 marks a column the header does not name.
  std::fill(std::begin(at), std::end(at), -1);
  for (int i = 0; i < records[0].fields.size(); ++i) {
    const auto it = headerNames().find(records[0].fields[i].trimmed().toLower());
    // Unknown headers are passed over. When two headers lead to the same column, such as "nome"
    // and "full_name", the leftmost is used.
    if (it != headerNames().end() && at[it->second] < 0) at[it->second] = i;
  }
  for (const Column c : {kLogin, kMatricula, kFullName, kCourse, kBranch})
    if (at[c] < 0)
      throw AdminError(path + QStringLiteral(": the header line must name the columns login, matricula, "
                                             "full_name, course and branch"));

  QStringList problems;
  QHash<QString, int> seen;  // login in lower case, line
  std::vector<Student> students;
  // In lower case because it is compared with the lowered login.
  const QString suffix = u'@' + mailDomain.toLower();
  for (std::size_t r = 1; r < records.size(); ++r) {
    const CsvRecord& rec = records[r];
    // A line shorter than the header gives empty texts for the missing cells. The test lets -1
    // through, so a column that may be absent must be checked before field() is called for it, as
    // is done for active.
    const auto field = [&](Column c) { return at[c] < rec.fields.size() ? rec.fields[at[c]].trimmed() : QString(); };
    const auto problem = [&](const QString& what) {
      problems << QStringLiteral("%1:%2: %3").arg(path).arg(rec.line).arg(what);
    };
    QString login = field(kLogin);
    // Only the configured domain is cut off, whatever its case. An address of another domain keeps
    // its @ and is refused below. The login keeps the case it was written in.
    if (login.toLower().endsWith(suffix)) login.chop(suffix.size());
    const QString fullName = field(kFullName).simplified();
    // Without an active column every student of the file is imported as active.
    const std::optional<bool> active = at[kActive] < 0 ? true : yesOrNo(field(kActive));
    if (login.isEmpty() || login.contains(u'@') || login.contains(u' '))
      problem(QStringLiteral("the login must be the name part of the partner e-mail (\"%1\")").arg(field(kLogin)));
    else if (const auto earlier = seen.constFind(login.toLower()); earlier != seen.constEnd())
      problem(QStringLiteral("%1 is listed already on line %2").arg(login).arg(*earlier));
    if (fullName.isEmpty()) problem(QStringLiteral("the full name is empty"));
    if (!active) problem(QStringLiteral("active must be yes or no, not \"%1\"").arg(field(kActive)));
    if (!login.isEmpty()) seen.insert(login.toLower(), rec.line);
    // A faulty line is pushed as well. That does no harm, as the throw below discards the whole
    // list; value_or(true) only fills the place of an unreadable active.
    students.push_back({Account{login.toStdString(), field(kMatricula).toStdString(), firstName(fullName),
                                fullName.toStdString(), field(kCourse).toStdString(), active.value_or(true)},
                        field(kBranch).toStdString()});
  }
  if (!problems.isEmpty()) throw AdminError(problems.join(u'\n') + QStringLiteral("\nnothing imported"));
  return students;
}

void importStudents(Context& ctx, const QStringList& args) {
  QFile file(args[0]);
  if (!file.open(QIODevice::ReadOnly)) throw AdminError(args[0] + QStringLiteral(": ") + file.errorString());
  // The whole file is parsed before the store is asked for, so a wrong line stops the command with
  // no student written.
  const std::vector<Student> students = parseStudents(args[0], file.readAll(), ctx.config().mailDomain);
  // The store returns how many were new; the rest count as updated. With 30 students and 4 added,
  // the message says 26 updated.
  const int added = ctx.store().importStudents(students);
  ctx.out << QStringLiteral("%1 students imported: %2 added, %3 updated\n")
                 .arg(students.size())
                 .arg(added)
                 .arg(static_cast<qsizetype>(students.size()) - added);
}

void listStudents(Context& ctx, const QStringList&) {
  // These names are all found in headerNames(), so an import recognises the header of a listing.
  ctx.out << csvLine({QStringLiteral("login"), QStringLiteral("matricula"), QStringLiteral("full_name"),
                      QStringLiteral("course"), QStringLiteral("branch"), QStringLiteral("active")})
          << "\n";
  for (const Student& s : ctx.store().students()) {
    const Account& a = s.account;
    ctx.out << csvLine({QString::fromStdString(a.login), QString::fromStdString(a.matricula),
                        QString::fromStdString(a.fullName), QString::fromStdString(a.courseName),
                        QString::fromStdString(s.branch), a.active ? QStringLiteral("yes") : QStringLiteral("no")})
            << "\n";
  }
}

}  // namespace

CommandGroup studentCommands() {
  return {QStringLiteral("students"),
          QStringLiteral("the students who sign in with their partner e-mail"),
          {
              {QStringLiteral("import"), QStringLiteral("FILE.csv"),
               QStringLiteral("adds the students of the file and updates those known by their login; the header "
                              "line names the columns login, matricula, full_name, course, branch (and "
                              "optionally active: yes/no); nothing is imported when a line is wrong"),
               1, 1, importStudents},
              {QStringLiteral("list"), {}, QStringLiteral("every student, as CSV in the columns of an import"), 0, 0,
               listStudents},
          }};
}

}  // namespace facets::service::admin
