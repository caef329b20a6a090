// The teacher report's queries on the SQL store: the students' list built
// from fixed terms with every value bound, the history by day, the teacher
// accounts and their sessions.
#include <QSqlQuery>
#include <QVariant>

#include "history.h"
#include "sql_store.h"

namespace facets::service {
namespace {

// Builds the report's SQL from fixed fragments and keeps every outside value in a list beside it,
// in the order of the question marks. studentsSelect produces the common statement; listStudents
// adds order and page to it, while studentTotals wraps or trims it, so both count and show the
// same rows. A teacher's rights are read from the stored scopes for each request and become terms
// on the account's branch and class. The writes on teachers, scopes and sessions are grouped in
// transactions, and sessionReader turns a session key back into the reader that the queries take.
QVariant text(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QVariant& v) { return v.toString().toStdString(); }

// A statement and its values, in the order of its marks.
struct Bound {
  // The number and order of the values must match the question marks in the text; nothing checks
  // this before the statement runs.
  QString sql;
  QVariantList values;
  Bound& add(const QString& part) {
    sql += part;
    return *this;
  }
  Bound& add(const QString& part, std::initializer_list<QVariant> with) {
    sql += part;
    for (const QVariant& v : with) values << v;
    return *this;
  }
};

// `name` lower-cased (ASCII letters, as the databases fold them) inside a
// LIKE pattern that finds it anywhere, its wildcards escaped with '!'.
QString containsPattern(const std::string& name) {
  // The letters are folded here because the column side is wrapped in lower(). For example, "A_b"
  // becomes "%a!_b%", which finds a literal underscore and needs ESCAPE '!' in the statement.
  QString pattern = QStringLiteral("%");
  for (const QChar ch : QString::fromStdString(name)) {
    if (ch == u'!' || ch == u'%' || ch == u'_') pattern += u'!';
    pattern += ch.unicode() < 128 ? ch.toLower() : ch;
  }
  return pattern + u'%';
}

// The name part of `email` when it is an address of `domain` (any case).
std::optional<std::string> loginOf(const std::string& email, const std::string& domain) {
  const std::string suffix = "@" + domain;
  // An address as short as the suffix has no name part and is refused: with a suffix of 6 bytes, 7
  // is the shortest length accepted.
  if (domain.empty() || email.size() <= suffix.size()) return std::nullopt;
  const QString tail = QString::fromStdString(email.substr(email.size() - suffix.size()));
  if (tail.compare(QString::fromStdString(suffix), Qt::CaseInsensitive) != 0) return std::nullopt;
  return email.substr(0, email.size() - suffix.size());
}

// A scope with an empty course_name covers its whole branch. The two numbered places take the
// branch and the class to test, after the mark for the teacher's id.
constexpr char kScopeTest[] =
    "EXISTS (SELECT 1 FROM teacher_scopes s WHERE s.teacher_id = ? AND s.branch = %1 AND "
    "(s.course_name = '' OR s.course_name = %2))";

}  // namespace

QString SqlStore::indexTerm(const QString& expression) const {
  // PostgreSQL takes an expression of an index in parentheses; SQLite's
  // "column COLLATE NOCASE" is a plain term.
  return dialect_.driver == QLatin1String("QPSQL") ? QLatin1Char('(') + expression + QLatin1Char(')')
                                                   : expression;
}

// Gives the statements of one schema step in the order they must run; for instance, seconds_spent
// has to exist before the UPDATE fills it. Only step 0 has any, and other steps get an empty list.
QStringList SqlStore::reportSchemaSteps(int step) const {
  if (step != 0) return {};
  const SqlDialect::Types& t = dialect_.types;
  // The indexes use the same caseless expression as the queries, since a database can use an
  // expression or collation index only for a comparison written the same way.
  const auto caseless = [&](const char* column) { return indexTerm(dialect_.caseless(QLatin1String(column))); };
  return {
      // Time booked, summed over the row's uploads, and by its last one.
      QStringLiteral("ALTER TABLE progress ADD COLUMN seconds_spent BIGINT NOT NULL DEFAULT 0"),
      QStringLiteral("ALTER TABLE progress ADD COLUMN last_added BIGINT NOT NULL DEFAULT 0"),
      QStringLiteral("UPDATE progress SET seconds_spent = %1").arg(firstUploadSecondsSql({})),
      QStringLiteral("CREATE TABLE progress_history (progress_id BIGINT NOT NULL, day %1 NOT NULL, "
                     "spent_before BIGINT NOT NULL, spent BIGINT NOT NULL, stamps INTEGER NOT NULL, "
                     "cards INTEGER NOT NULL, screens INTEGER NOT NULL, PRIMARY KEY (progress_id, day))")
          .arg(t.text),
      QStringLiteral("CREATE INDEX progress_history_day ON progress_history (day)"),
      QStringLiteral("CREATE INDEX progress_email ON progress (%1, uploaded_at)").arg(caseless("email")),
      QStringLiteral("CREATE INDEX accounts_name ON accounts (%1, id)").arg(caseless("full_name")),
      QStringLiteral("CREATE INDEX accounts_class ON accounts (branch, course_name, %1)")
          .arg(caseless("full_name")),
      QStringLiteral("CREATE TABLE teachers (id %1, login %2, full_name %3 NOT NULL, password_hash %3 NOT NULL, "
                     "admin INTEGER NOT NULL)")
          .arg(t.id, t.login, t.text),
      QStringLiteral("CREATE UNIQUE INDEX teachers_login_key ON teachers (%1)").arg(caseless("login")),
      QStringLiteral("CREATE TABLE teacher_scopes (teacher_id BIGINT NOT NULL, branch %1 NOT NULL, "
                     "course_name %1 NOT NULL, PRIMARY KEY (teacher_id, branch, course_name))")
          .arg(t.text),
      // NULL: a session of the administrator token.
      QStringLiteral("ALTER TABLE report_sessions ADD COLUMN teacher_id BIGINT"),
  };
}

void SqlStore::dropOldHistory(Connection& c, const std::string& day) {
  // A few rows a transaction, so the writer waits for none for long.
  constexpr int kRowsAtOnce = 2000;
  // Rows dated exactly on this day are kept, as the DELETE takes only earlier ones. The comparison
  // is between texts, so days must be written in a form that sorts by date.
  const QString before = addDays(QString::fromStdString(day), -historyDays_.load());
  QSqlQuery q = query(c, QStringLiteral("DELETE FROM progress_history WHERE (progress_id, day) IN (SELECT "
                                        "progress_id, day FROM progress_history WHERE day < ? LIMIT ?)"));
  // Starting at the full batch size lets the loop run once; a batch that comes back short is the
  // last. With 4500 old rows the batches drop 2000, 2000 and 500, and with exactly 4000 a third
  // batch finds none and ends it.
  for (int dropped = kRowsAtOnce; dropped == kRowsAtOnce;) {
    {
      // The lock covers only the look at the flag, not the deletion, so a stop is noticed between
      // batches and those already committed stay done.
      std::lock_guard lock(upkeepMutex_);
      if (stopping_) return;  // the rest at the next start's first upload
    }
    inTransaction(c, false, [&] {
      q.bindValue(0, before);
      q.bindValue(1, kRowsAtOnce);
      run(c, q, "drop old history");
      dropped = q.numRowsAffected();
    });
  }
}

namespace {

// " AND" the accounts of `scopes` (none: no account), as terms on the
// account's branch and class that the class index answers.
void addScopeTerms(Bound& b, const std::vector<TeacherScope>& scopes) {
  // Values are appended while the terms are collected, and the SQL follows in one piece, so
  // nothing else may be added to b in between. Scopes North (whole branch) and South with class 3B
  // give "a.branch = ? OR (a.branch = ? AND a.course_name = ?)" with the values North, South, 3B.
  QStringList terms;
  for (const TeacherScope& s : scopes) {
    terms << (s.courseName.empty() ? QStringLiteral("a.branch = ?") : QStringLiteral("(a.branch = ? AND a.course_name = ?)"));
    b.values << text(s.branch);
    if (!s.courseName.empty()) b.values << text(s.courseName);
  }
  // The outer parentheses keep the OR terms from swallowing the filters added after them. An empty
  // list becomes a false condition; leaving the term out would show every account.
  b.add(terms.isEmpty() ? QStringLiteral(" AND 1 = 0") : QStringLiteral(" AND (") + terms.join(QStringLiteral(" OR ")) + u')');
}

// The list's statement without its order and page, and the columns it gives:
// account id, login, matricula, full name, class, branch, upload id, upload
// time, e-mail, stamps, cards, screens (-1 without an upload), this week's
// and last week's seconds.
// `scopes`: a teacher's, as terms on the account's branch and class that the
// class index answers (a test per account would visit every account).
Bound studentsSelect(const StudentQuery& q, const std::function<QString(const QString&)>& caseless,
                     const std::vector<TeacherScope>& scopes) {
  // Each stored day holds the total before and after, so their difference is that day's time and
  // the sum covers both end days. The text has two marks and is used twice, which puts four dates
  // at the front of the values.
  const QString week =
      QStringLiteral("(SELECT COALESCE(SUM(h.spent - h.spent_before), 0) FROM progress_history h "
                     "WHERE h.progress_id = p.id AND h.day >= ? AND h.day <= ?)");
  // The -1 tells "no upload" apart from an upload with nothing collected, and makes such rows sort
  // below 0.
  const QString figures =
      QStringLiteral("COALESCE(%1, -1) AS f_stamps, COALESCE(%2, -1) AS f_cards, COALESCE(%3, -1) AS f_screens, ")
          .arg(stampsSql(QStringLiteral("p.")), cardsSql(QStringLiteral("p.")), screensSql(QStringLiteral("p.")));
  Bound b;
  const QString name = containsPattern(q.name);
  if (q.unenrolled) {
    // The suffix length includes the "@". In an address of 14 characters with a suffix of 6, the
    // domain part starts at character 9 and the login is the first 8.
    const int suffix = static_cast<int>(QString::fromStdString("@" + q.mailDomain).toUtf8().size());
    // The account columns are filled with constants so that both forms of the statement give the
    // same columns at the same positions. The condition negates the enrolment rule: an upload is
    // listed when its address has no name part, belongs to another domain or names no account.
    b.add(QStringLiteral("SELECT 0, '', p.matricula, '', '', '', p.id, p.uploaded_at, p.email, ") + figures)
        .add(week + QStringLiteral(" AS f_this, "), {text(q.thisWeekFrom), text(q.thisWeekTo)})
        .add(week + QStringLiteral(" AS f_last FROM progress p WHERE "),
             {text(q.lastWeekFrom), text(q.lastWeekTo)})
        .add(QStringLiteral("NOT (length(p.email) > ? AND %1 = %2 AND EXISTS (SELECT 1 FROM accounts a WHERE %3 = %4))")
                 .arg(caseless(QStringLiteral("substr(p.email, length(p.email) - ? + 1)")),
                      caseless(QStringLiteral("?")), caseless(QStringLiteral("a.login")),
                      caseless(QStringLiteral("substr(p.email, 1, length(p.email) - ?)"))),
             {suffix, suffix, text("@" + q.mailDomain), suffix});
    if (!q.name.empty()) b.add(QStringLiteral(" AND lower(p.email) LIKE ? ESCAPE '!'"), {name});
    // Every row here is an upload, so asking for those not started must give nothing, and asking
    // for those started needs no term.
    if (q.started == StartedFilter::NotStarted) b.add(QStringLiteral(" AND 1 = 0"));
    return b;
  }
  // The join picks one upload per account, the latest by time and then by id, so an account with
  // several uploads still gives one row. WHERE 1 = 1 lets each later filter begin with AND.
  // studentTotals cuts this text at its FROM and WHERE and skips the five values bound before the
  // filters, so a change to either must be made there too.
  b.add(QStringLiteral("SELECT a.id, a.login, a.matricula, a.full_name, a.course_name, a.branch, p.id, "
                       "p.uploaded_at, p.email, ") +
        figures)
      .add(week + QStringLiteral(" AS f_this, "), {text(q.thisWeekFrom), text(q.thisWeekTo)})
      .add(week + QStringLiteral(" AS f_last "), {text(q.lastWeekFrom), text(q.lastWeekTo)})
      .add(QStringLiteral("FROM accounts a LEFT JOIN progress p ON p.id = (SELECT r.id FROM progress r WHERE "
                          "%1 = %2 ORDER BY r.uploaded_at DESC, r.id DESC LIMIT 1) WHERE 1 = 1")
               .arg(caseless(QStringLiteral("r.email")), caseless(QStringLiteral("(a.login || ?)"))),
           {text("@" + q.mailDomain)});
  // The administrator gets no scope terms at all; passing the empty list through would hide every
  // account.
  if (!q.reader.admin) addScopeTerms(b, scopes);
  if (!q.branch.empty()) b.add(QStringLiteral(" AND a.branch = ?"), {text(q.branch)});
  if (!q.courseName.empty()) b.add(QStringLiteral(" AND a.course_name = ?"), {text(q.courseName)});
  if (!q.name.empty())
    b.add(QStringLiteral(" AND (lower(a.full_name) LIKE ? ESCAPE '!' OR lower(a.login) LIKE ? ESCAPE '!')"),
          {name, name});
  if (q.started == StartedFilter::Started) b.add(QStringLiteral(" AND p.id IS NOT NULL"));
  if (q.started == StartedFilter::NotStarted) b.add(QStringLiteral(" AND p.id IS NULL"));
  return b;
}

QStringList orderTerms(const StudentQuery& q, const std::function<QString(const QString&)>& caseless) {
  // Uploads without an account have constants for name, class and branch, so those orders fall
  // back to the e-mail.
  const QString name = q.unenrolled ? caseless(QStringLiteral("p.email")) : caseless(QStringLiteral("a.full_name"));
  switch (q.order) {
    case StudentOrder::Name: return {name};
    case StudentOrder::Course:
      return {q.unenrolled ? name : QStringLiteral("a.course_name")};
    case StudentOrder::Branch:
      return q.unenrolled ? QStringList{name} : QStringList{QStringLiteral("a.branch"), QStringLiteral("a.course_name")};
    case StudentOrder::Matricula:
      return {q.unenrolled ? QStringLiteral("p.matricula") : QStringLiteral("a.matricula")};
    // The two databases place NULL at opposite ends of a sort; the empty text puts accounts
    // without an upload first in ascending order on both.
    case StudentOrder::UploadedAt: return {QStringLiteral("COALESCE(p.uploaded_at, '')")};
    case StudentOrder::Stamps: return {QStringLiteral("f_stamps")};
    case StudentOrder::Cards: return {QStringLiteral("f_cards")};
    case StudentOrder::Screens: return {QStringLiteral("f_screens")};
    case StudentOrder::ThisWeek: return {QStringLiteral("f_this")};
    case StudentOrder::LastWeek: return {QStringLiteral("f_last")};
  }
  // Reached only by a value outside the enum, which then sorts by name.
  return {name};
}

// What a reader may see: nothing to add for the administrator.
std::vector<TeacherScope> scopesOf(const SqlStore& store, const ReportReader& reader) {
  // An empty list has two meanings: no limit for the administrator, no account for a teacher
  // without scopes or no longer stored. Callers must therefore look at reader.admin before they
  // apply it.
  if (reader.admin) return {};
  const auto teacher = store.findTeacher(reader.teacherId);
  return teacher ? teacher->scopes : std::vector<TeacherScope>{};
}

void bindAll(QSqlQuery& q, const QVariantList& values) {
  for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
}

}  // namespace

std::vector<StudentRow> SqlStore::listStudents(const StudentQuery& query) const {
  const auto caseless = [this](const QString& e) { return dialect_.caseless(e); };
  Bound b = studentsSelect(query, caseless, scopesOf(*this, query.reader));
  // The chosen order comes first and the fixed tie-break last. Class descending gives
  // a.course_name DESC, then the full name and the id, both ascending.
  b.add(QStringLiteral(" ORDER BY "));
  // Only fixed terms reach the statement: the order and direction are enums.
  const QString dir = query.descending ? QStringLiteral(" DESC, ") : QStringLiteral(" ASC, ");
  for (const QString& term : orderTerms(query, caseless)) b.add(term + dir);
  // The unique id at the end makes the order total. Without it, rows with equal names could change
  // places between two requests and be repeated or missed across pages.
  b.add((query.unenrolled ? caseless(QStringLiteral("p.email")) + QStringLiteral(", p.id")
                          : caseless(QStringLiteral("a.full_name")) + QStringLiteral(", a.id")) +
            QStringLiteral(" LIMIT ? OFFSET ?"),
        {query.limit, static_cast<qlonglong>(query.offset)});
  return withConnection([&](Connection& c) {
    // The parameter named query hides the member function, hence the this->.
    QSqlQuery q = this->query(c, b.sql);
    bindAll(q, b.values);
    run(c, q, "list students");
    std::vector<StudentRow> out;
    while (q.next()) {
      StudentRow r;
      r.accountId = q.value(0).toLongLong();
      r.login = text(q.value(1));
      r.matricula = text(q.value(2));
      r.fullName = text(q.value(3));
      r.courseName = text(q.value(4));
      r.branch = text(q.value(5));
      // A NULL upload id means the join found nothing; the row's upload fields then keep their
      // defaults and the -1 figures are not copied.
      if (!q.value(6).isNull()) {
        r.progressId = q.value(6).toLongLong();
        r.uploadedAt = text(q.value(7));
        r.email = text(q.value(8));
        r.figures = {q.value(9).toInt(), q.value(10).toInt(), q.value(11).toInt(), q.value(12).toLongLong(),
                     q.value(13).toLongLong()};
      }
      out.push_back(std::move(r));
    }
    return out;
  });
}

// Counts the rows that listStudents would page through, ignoring order, limit and offset. Without
// figures, and where no filter looks at the upload, it drops the join and reports zeros for
// everything but the count.
StudentTotals SqlStore::studentTotals(const StudentQuery& query, bool withFigures) const {
  const auto caseless = [this](const QString& e) { return dialect_.caseless(e); };
  Bound b;
  if (!withFigures && !query.unenrolled && query.started == StartedFilter::Any) {
    // The count alone needs no upload: the filters are the account's.
    StudentQuery plain = query;
    b = studentsSelect(plain, caseless, scopesOf(*this, query.reader));
    // The outer FROM is found first so that the search for WHERE starts behind the select list.
    // Both texts must match studentsSelect letter for letter.
    const qsizetype from = b.sql.indexOf(QStringLiteral("FROM accounts a LEFT JOIN"));
    const qsizetype where = b.sql.indexOf(QStringLiteral(" WHERE 1 = 1"), from);
    // The select list's and join's values come before the filters' (4 weeks, 1 domain).
    b.sql = QStringLiteral("SELECT COUNT(*), 0, 0, 0, 0, 0, 0 FROM accounts a") + b.sql.mid(where);
    // With four dates, a domain and one branch filter, six values shrink to the branch alone,
    // matching the single mark left.
    b.values = b.values.mid(5);
  } else {
    // The upload id gets the alias pid because the inner select may give two columns called id.
    // COUNT(t.pid) skips NULLs and so counts only rows with an upload, and the CASE terms keep
    // each -1 from lowering a sum.
    Bound inner = studentsSelect(query, caseless, scopesOf(*this, query.reader));
    b.add(QStringLiteral(
              "SELECT COUNT(*), COUNT(t.pid), SUM(CASE WHEN t.f_stamps > 0 THEN t.f_stamps ELSE 0 END), "
              "SUM(CASE WHEN t.f_cards > 0 THEN t.f_cards ELSE 0 END), "
              "SUM(CASE WHEN t.f_screens > 0 THEN t.f_screens ELSE 0 END), SUM(t.f_this), SUM(t.f_last) FROM (") +
          inner.sql.replace(QStringLiteral(", p.id, p.uploaded_at"), QStringLiteral(", p.id AS pid, p.uploaded_at")) +
          QStringLiteral(") t"));
    b.values = inner.values;
  }
  return withConnection([&](Connection& c) {
    QSqlQuery q = this->query(c, b.sql);
    bindAll(q, b.values);
    run(c, q, "count students");
    StudentTotals t;
    // The sums are NULL when no row matches, which toLongLong turns into 0.
    if (q.next())
      t = {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong(),
           q.value(4).toLongLong(), q.value(5).toLongLong(), q.value(6).toLongLong()};
    return t;
  });
}

// Finds the account by the same rule as the student list: the address must be of the mail domain
// and its name part must equal a login in any case. Any other address has no enrolment.
std::optional<Enrolment> SqlStore::enrolmentOf(const Progress& row, const std::string& mailDomain) const {
  const auto login = loginOf(row.email, mailDomain);
  if (!login) return std::nullopt;
  return withConnection([&](Connection& c) {
    QSqlQuery q = query(c, QStringLiteral("SELECT id, login, full_name, course_name, branch, matricula FROM "
                                          "accounts WHERE %1 = %2")
                               .arg(dialect_.caseless(QStringLiteral("login")),
                                    dialect_.caseless(QStringLiteral("?"))));
    q.bindValue(0, text(*login));
    run(c, q, "find enrolment");
    std::optional<Enrolment> found;
    if (q.next())
      found = Enrolment{q.value(0).toLongLong(), text(q.value(1)), text(q.value(2)),
                        text(q.value(3)),        text(q.value(4)), text(q.value(5))};
    return found;
  });
}

bool SqlStore::mayRead(const ReportReader& reader, const std::string& branch,
                       const std::string& courseName) const {
  // The administrator has no scope rows, so the test below would refuse.
  if (reader.admin) return true;
  return withConnection([&](Connection& c) {
    // EXISTS gives one row holding true or false. The values follow the marks: teacher, branch,
    // class.
    QSqlQuery q = query(c, QStringLiteral("SELECT ") + QLatin1String(kScopeTest).arg(QStringLiteral("?"), QStringLiteral("?")));
    bindAll(q, {static_cast<qlonglong>(reader.teacherId), text(branch), text(courseName)});
    run(c, q, "check rights");
    return q.next() && q.value(0).toBool();
  });
}

// Returns stored days from fromDay on, that day included, oldest first. A day without a row is
// left out rather than filled with zeros. Totals of 3600 before and 5400 after give 1800 seconds
// for the day.
std::vector<HistoryDay> SqlStore::history(std::int64_t progressId, const std::string& fromDay) const {
  return withConnection([&](Connection& c) {
    QSqlQuery q = query(c, QStringLiteral("SELECT day, spent - spent_before, stamps, cards, screens FROM "
                                          "progress_history WHERE progress_id = ? AND day >= ? ORDER BY day"));
    bindAll(q, {static_cast<qlonglong>(progressId), text(fromDay)});
    run(c, q, "history");
    std::vector<HistoryDay> out;
    while (q.next())
      out.push_back({text(q.value(0)), q.value(1).toLongLong(), q.value(2).toInt(), q.value(3).toInt(),
                     q.value(4).toInt()});
    return out;
  });
}

// The pairs come from the accounts, not from the scopes: a scope on a whole branch is spread into
// the classes found there, and a scope that matches no account yields nothing.
std::vector<TeacherScope> SqlStore::classes(const ReportReader& reader) const {
  Bound b;
  b.add(QStringLiteral("SELECT DISTINCT a.branch, a.course_name FROM accounts a WHERE 1 = 1"));
  if (!reader.admin) addScopeTerms(b, scopesOf(*this, reader));
  b.add(QStringLiteral(" ORDER BY a.branch, a.course_name"));
  return withConnection([&](Connection& c) {
    QSqlQuery q = query(c, b.sql);
    bindAll(q, b.values);
    run(c, q, "classes");
    std::vector<TeacherScope> out;
    while (q.next()) out.push_back({text(q.value(0)), text(q.value(1))});
    return out;
  });
}

// The where text is pasted into the statement as it is, so it must be fixed SQL from the callers;
// anything variable goes through value.
std::vector<Teacher> SqlStore::readTeachers(Connection& c, const QString& where, const QVariant& value) const {
  QSqlQuery q = query(c, QStringLiteral("SELECT id, login, full_name, password_hash, admin FROM teachers ") + where);
  // An invalid value means the clause has no mark, as when teachers() asks for all of them.
  if (value.isValid()) q.bindValue(0, value);
  run(c, q, "find teachers");
  std::vector<Teacher> out;
  while (q.next())
    out.push_back({q.value(0).toLongLong(), text(q.value(1)), text(q.value(2)), text(q.value(3)),
                   q.value(4).toBool(), {}});
  QSqlQuery s = query(c, QStringLiteral("SELECT branch, course_name FROM teacher_scopes WHERE teacher_id = ? "
                                        "ORDER BY branch, course_name"));
  // The teachers have been read to the end before this second statement runs, once for each of
  // them.
  for (Teacher& t : out) {
    s.bindValue(0, static_cast<qlonglong>(t.id));
    run(c, s, "find scopes");
    while (s.next()) t.scopes.push_back({text(s.value(0)), text(s.value(1))});
  }
  return out;
}

// The id in the given teacher is ignored and the database's new one returned. A login that differs
// only in case from a stored one breaks the unique index, and a scope listed twice breaks the
// table's primary key.
std::int64_t SqlStore::addTeacher(const Teacher& teacher) {
  return withConnection([&](Connection& c) {
    std::int64_t id = 0;
    inTransaction(c, false, [&] {
      QSqlQuery q = query(c, QStringLiteral("INSERT INTO teachers (login, full_name, password_hash, admin) "
                                            "VALUES (?, ?, ?, ?) RETURNING id"));
      bindAll(q, {text(teacher.login), text(teacher.fullName), text(teacher.passwordHash), teacher.admin ? 1 : 0});
      run(c, q, "add teacher");
      if (!q.next()) throw StoreError("add teacher: no id");
      id = q.value(0).toLongLong();
      // Lets go of the RETURNING result before the scopes are inserted in the same transaction.
      q.finish();
      QSqlQuery s = query(c, QStringLiteral("INSERT INTO teacher_scopes (teacher_id, branch, course_name) VALUES (?, ?, ?)"));
      for (const TeacherScope& scope : teacher.scopes) {
        bindAll(s, {static_cast<qlonglong>(id), text(scope.branch), text(scope.courseName)});
        run(c, s, "add scope");
      }
    });
    return id;
  });
}

std::optional<Teacher> SqlStore::findTeacher(const std::string& login) const {
  return withConnection([&](Connection& c) {
    auto found = readTeachers(c,
                              QStringLiteral("WHERE %1 = %2").arg(dialect_.caseless(QStringLiteral("login")),
                                                                  dialect_.caseless(QStringLiteral("?"))),
                              text(login));
    // The unique caseless index allows at most one match, so taking the first loses nothing.
    return found.empty() ? std::nullopt : std::optional<Teacher>(std::move(found.front()));
  });
}

std::optional<Teacher> SqlStore::findTeacher(std::int64_t id) const {
  return withConnection([&](Connection& c) {
    auto found = readTeachers(c, QStringLiteral("WHERE id = ?"), static_cast<qlonglong>(id));
    return found.empty() ? std::nullopt : std::optional<Teacher>(std::move(found.front()));
  });
}

std::vector<Teacher> SqlStore::teachers() const {
  return withConnection([&](Connection& c) {
    return readTeachers(c, QStringLiteral("ORDER BY ") + dialect_.caseless(QStringLiteral("login")), {});
  });
}

bool SqlStore::setTeacherPassword(const std::string& login, const std::string& passwordHash) {
  // The login is resolved to an id first, and the statements below then work by id.
  const auto teacher = findTeacher(login);
  if (!teacher) return false;
  withConnection([&](Connection& c) {
    inTransaction(c, false, [&] {
      QSqlQuery q = query(c, QStringLiteral("UPDATE teachers SET password_hash = ? WHERE id = ?"));
      bindAll(q, {text(passwordHash), static_cast<qlonglong>(teacher->id)});
      run(c, q, "set password");
      // Ending the teacher's sessions in the same transaction means no session opened under the
      // old password outlives the change.
      QSqlQuery end = query(c, QStringLiteral("DELETE FROM report_sessions WHERE teacher_id = ?"));
      end.bindValue(0, static_cast<qlonglong>(teacher->id));
      run(c, end, "end sessions");
    });
  });
  return true;
}

// Replaces the whole set instead of adding to it; an empty list without admin leaves the teacher
// seeing no account. Open sessions are kept and follow the change, as rights are read again on
// later requests.
bool SqlStore::setTeacherScopes(const std::string& login, bool admin, const std::vector<TeacherScope>& scopes) {
  const auto teacher = findTeacher(login);
  if (!teacher) return false;
  withConnection([&](Connection& c) {
    inTransaction(c, false, [&] {
      QSqlQuery rights = query(c, QStringLiteral("UPDATE teachers SET admin = ? WHERE id = ?"));
      bindAll(rights, {admin ? 1 : 0, static_cast<qlonglong>(teacher->id)});
      run(c, rights, "set rights");
      // The old rows must go first, or a scope that stays would collide with itself on the primary
      // key.
      QSqlQuery drop = query(c, QStringLiteral("DELETE FROM teacher_scopes WHERE teacher_id = ?"));
      drop.bindValue(0, static_cast<qlonglong>(teacher->id));
      run(c, drop, "drop scopes");
      QSqlQuery s = query(c, QStringLiteral("INSERT INTO teacher_scopes (teacher_id, branch, course_name) VALUES (?, ?, ?)"));
      for (const TeacherScope& scope : scopes) {
        bindAll(s, {static_cast<qlonglong>(teacher->id), text(scope.branch), text(scope.courseName)});
        run(c, s, "add scope");
      }
    });
  });
  return true;
}

bool SqlStore::removeTeacher(const std::string& login) {
  const auto teacher = findTeacher(login);
  if (!teacher) return false;
  withConnection([&](Connection& c) {
    inTransaction(c, false, [&] {
      // The tables declare no foreign keys to teachers, so dependent rows are deleted by hand.
      for (const char* table : {"report_sessions", "teacher_scopes"}) {
        QSqlQuery q = query(c, QStringLiteral("DELETE FROM %1 WHERE teacher_id = ?").arg(QLatin1String(table)));
        q.bindValue(0, static_cast<qlonglong>(teacher->id));
        run(c, q, "remove teacher");
      }
      QSqlQuery q = query(c, QStringLiteral("DELETE FROM teachers WHERE id = ?"));
      q.bindValue(0, static_cast<qlonglong>(teacher->id));
      run(c, q, "remove teacher");
    });
  });
  return true;
}

void SqlStore::addTeacherSession(const std::string& key, std::int64_t teacherId, std::int64_t expiresAt,
                                 std::int64_t now) {
  withConnection([&](Connection& c) {
    inTransaction(c, false, [&] {
      // Each new login also clears out expired sessions. A session ending exactly now counts as
      // expired here, just as in sessionReader.
      QSqlQuery purge = query(c, QStringLiteral("DELETE FROM report_sessions WHERE expires_at <= ?"));
      purge.bindValue(0, static_cast<qlonglong>(now));
      run(c, purge, "drop expired sessions");
      QSqlQuery add = query(c, QStringLiteral("INSERT INTO report_sessions (key, expires_at, teacher_id) VALUES (?, ?, ?)"));
      // An id of 0 or below is stored as a typed NULL, which marks an administrator session.
      bindAll(add, {text(key), static_cast<qlonglong>(expiresAt),
                    teacherId > 0 ? QVariant(static_cast<qlonglong>(teacherId)) : QVariant(QMetaType(QMetaType::LongLong))});
      run(c, add, "add session");
    });
  });
}

std::optional<ReportReader> SqlStore::sessionReader(const std::string& key, std::int64_t now) const {
  return withConnection([&](Connection& c) {
    // The left join keeps sessions without a teacher; an inner join would lose the
    // administrator's.
    QSqlQuery q = query(c, QStringLiteral("SELECT s.expires_at, s.teacher_id, t.id, t.admin FROM report_sessions s "
                                          "LEFT JOIN teachers t ON t.id = s.teacher_id WHERE s.key = ?"));
    q.bindValue(0, text(key));
    run(c, q, "find session");
    std::optional<ReportReader> reader;
    if (q.next() && q.value(0).toLongLong() > now) {
      // A NULL teacher_id means the administrator. An id that is set but finds no teacher gives no
      // reader, so a session left behind by a removed teacher does not turn into an
      // administrator's.
      if (q.value(1).isNull()) reader = ReportReader{true, 0};
      else if (!q.value(2).isNull()) reader = ReportReader{q.value(3).toBool(), q.value(2).toLongLong()};
    }
    return reader;
  });
}

}  // namespace facets::service
