#pragma once
// What the teacher report asks of the store: the students a reader may see,
// a page at a time, filtered and ordered in the query itself; the history of
// a student's uploads by day; the teacher accounts and what each may see.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace facets::service {

struct Progress;

// Who is reading: the administrator sees every branch, a teacher the
// branches and classes of their scopes.
struct ReportReader {
  bool admin = false;
  std::int64_t teacherId = 0;
};

// A branch, or one class of a branch (an empty class: the whole branch).
struct TeacherScope {
  std::string branch;
  std::string courseName;
  bool operator==(const TeacherScope&) const = default;
};

struct Teacher {
  std::int64_t id = 0;
  std::string login;
  std::string fullName;
  std::string passwordHash;  // Argon2id, in libsodium's text form
  bool admin = false;
  std::vector<TeacherScope> scopes;
};

// The students' list orders; each maps to fixed terms of the query.
enum class StudentOrder {
  Name,  // case-insensitive (ASCII letters), the default
  Course,
  Branch,
  Matricula,
  UploadedAt,
  Stamps,
  Cards,
  Screens,
  ThisWeek,
  LastWeek,
};

enum class StartedFilter { Any, Started, NotStarted };

struct StudentQuery {
  ReportReader reader;
  std::string branch;      // empty: any
  std::string courseName;  // empty: any
  std::string name;        // part of the name or login, any case; empty: any
  StartedFilter started = StartedFilter::Any;
  // Uploads whose e-mail belongs to no account (administrator only); the
  // other filters but the name do not apply.
  bool unenrolled = false;
  StudentOrder order = StudentOrder::Name;
  bool descending = false;
  // Days as "yyyy-MM-dd" in the school's time zone, both ends included.
  std::string thisWeekFrom, thisWeekTo, lastWeekFrom, lastWeekTo;
  std::string mailDomain;  // an account's e-mail is login + "@" + mailDomain
  std::int64_t offset = 0;
  int limit = 100;
};

// The figures of a student's latest upload as the list shows them.
struct StudentFigures {
  int stamps = 0;   // lesson parts won, at most 4
  int cards = 0;    // vocabulary cards with time booked
  int screens = 0;  // AR screens with time booked
  std::int64_t thisWeekSeconds = 0;  // time booked by the uploads of each week
  std::int64_t lastWeekSeconds = 0;
};

struct StudentRow {
  std::int64_t accountId = 0;  // 0: an upload without an account
  std::string login;
  std::string matricula;
  std::string fullName;
  std::string courseName;
  std::string branch;
  std::optional<std::int64_t> progressId;  // the latest upload, if any
  std::string uploadedAt;
  std::string email;  // of the upload
  StudentFigures figures;
};

// Sums over every student the query's filters give (not just one page).
struct StudentTotals {
  std::int64_t students = 0;
  std::int64_t started = 0;
  std::int64_t stamps = 0;
  std::int64_t cards = 0;
  std::int64_t screens = 0;
  std::int64_t thisWeekSeconds = 0;
  std::int64_t lastWeekSeconds = 0;
};

// One day of a student's history: the time the day's uploads booked and
// the counts after its last upload.
struct HistoryDay {
  std::string day;  // "yyyy-MM-dd", school time zone
  std::int64_t seconds = 0;
  int stamps = 0;
  int cards = 0;
  int screens = 0;
};

// The enrolment an upload belongs to, when its e-mail is an account's.
struct Enrolment {
  std::int64_t accountId = 0;
  std::string login;
  std::string fullName;
  std::string courseName;
  std::string branch;
  std::string matricula;
};

class ReportStore {
 public:
  virtual ~ReportStore() = default;

  // A page of students in the query's order, ties by name then id.
  virtual std::vector<StudentRow> listStudents(const StudentQuery& query) const = 0;
  // `withFigures` false counts the students only (cheap at network size).
  virtual StudentTotals studentTotals(const StudentQuery& query, bool withFigures) const = 0;
  // The enrolment of an upload's row, if its e-mail is an account's.
  virtual std::optional<Enrolment> enrolmentOf(const Progress& row,
                                               const std::string& mailDomain) const = 0;
  // Whether `reader` may see the students of a branch and class.
  virtual bool mayRead(const ReportReader& reader, const std::string& branch,
                       const std::string& courseName) const = 0;
  // The days from `fromDay` on with history, oldest first.
  virtual std::vector<HistoryDay> history(std::int64_t progressId, const std::string& fromDay) const = 0;
  // The branches and classes `reader` may see, for the filters' choices.
  virtual std::vector<TeacherScope> classes(const ReportReader& reader) const = 0;

  // Teacher accounts. Adding fails (StoreError) when the login is taken in
  // any case; the others return false when there is no such teacher.
  virtual std::int64_t addTeacher(const Teacher& teacher) = 0;
  virtual std::optional<Teacher> findTeacher(const std::string& login) const = 0;
  virtual std::optional<Teacher> findTeacher(std::int64_t id) const = 0;
  virtual std::vector<Teacher> teachers() const = 0;  // by login
  // A new password ends the teacher's sessions.
  virtual bool setTeacherPassword(const std::string& login, const std::string& passwordHash) = 0;
  // `admin`: every branch, whatever the scopes.
  virtual bool setTeacherScopes(const std::string& login, bool admin, const std::vector<TeacherScope>& scopes) = 0;
  virtual bool removeTeacher(const std::string& login) = 0;  // ends their sessions too

  // A session of a teacher (0: of the administrator token); see addSession.
  virtual void addTeacherSession(const std::string& key, std::int64_t teacherId, std::int64_t expiresAt,
                                 std::int64_t now) = 0;
  // The session's reader, when it is valid at `now`.
  virtual std::optional<ReportReader> sessionReader(const std::string& key, std::int64_t now) const = 0;
};

}  // namespace facets::service
