// The store's writes of the administration command: students, directory
// rows, link templates and the end of every report session.
#include <QSqlError>
#include <QVariant>

#include "sql_store.h"

namespace facets::service {
namespace {

// Turns each administrative change into SQL run by inAdminTransaction inside one write
// transaction, so a change lands whole or not at all. A caller hands in a lambda that works on the
// transaction's connection, and a count or flag it sets in the enclosing method is returned once
// the commit has succeeded. The two listing methods read straight from the connection without that
// wrapper. The text pair converts between UTF-8 strings and Qt values on the way in and out.
QVariant text(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QVariant& v) { return v.toString().toStdString(); }

}  // namespace

template <typename Fn>
void SqlStore::inAdminTransaction(Fn&& fn) {
  Connection& c = connection();
  // The begin stands outside the try: if it fails, there is no transaction of ours to roll back.
  exec(c, dialect_.beginWrite, "begin");
  try {
    fn(c);
    exec(c, QStringLiteral("COMMIT"), "commit");
  } catch (...) {
    // The rollback's own result is ignored, so the caller receives the error that stopped the
    // work.
    QSqlQuery(c.db).exec(QStringLiteral("ROLLBACK"));
    throw;
  }
}

// Updates the account whose login matches in any case and inserts one when none does. Accounts
// missing from the list stay as they are, and a login listed twice is added once and then updated
// by its later entry. The result counts the inserts.
int SqlStore::importStudents(const std::vector<Student>& students) {
  int added = 0;
  inAdminTransaction([&](Connection& c) {
    QSqlQuery update = query(
        c, QStringLiteral("UPDATE accounts SET matricula = ?, name = ?, full_name = ?, course_name = ?, "
                          "active = ?, branch = ? WHERE %1 = %2")
               .arg(dialect_.caseless(QStringLiteral("login")), dialect_.caseless(QStringLiteral("?"))));
    QSqlQuery insert = query(c, QStringLiteral("INSERT INTO accounts (matricula, name, full_name, course_name, "
                                               "active, branch, login) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const Student& s : students) {
      // Both statements name the login last, so positions 0 to 6 mean the same in each.
      for (QSqlQuery* q : {&update, &insert}) {
        q->bindValue(0, text(s.account.matricula));
        q->bindValue(1, text(s.account.name));
        q->bindValue(2, text(s.account.fullName));
        q->bindValue(3, text(s.account.courseName));
        q->bindValue(4, s.account.active ? 1 : 0);
        q->bindValue(5, text(s.branch));
        q->bindValue(6, text(s.account.login));
      }
      run(c, update, "update student");
      // A matched row counts as affected even when its values did not change, so an unchanged
      // student is not inserted again.
      if (update.numRowsAffected() > 0) continue;
      run(c, insert, "add student");
      ++added;
    }
  });
  return added;
}

std::vector<Student> SqlStore::students() const {
  Connection& c = connection();
  QSqlQuery q = query(c, QStringLiteral("SELECT login, matricula, name, full_name, course_name, active, branch "
                                        "FROM accounts ORDER BY %1, id")
                             .arg(dialect_.caseless(QStringLiteral("login"))));
  run(c, q, "list students");
  std::vector<Student> out;
  while (q.next())
    out.push_back({Account{text(q.value(0)), text(q.value(1)), text(q.value(2)), text(q.value(3)),
                           text(q.value(4)), q.value(5).toBool()},
                   text(q.value(6))});
  return out;
}

std::vector<DirectoryEntry> SqlStore::directoryEntries() const {
  Connection& c = connection();
  QSqlQuery q = query(c, QStringLiteral("SELECT position, row FROM directory ORDER BY position"));
  run(c, q, "directory");
  std::vector<DirectoryEntry> out;
  while (q.next()) out.push_back({q.value(0).toLongLong(), text(q.value(1))});
  return out;
}

// The position is left to the database; it is the handle removeDirectoryRow later needs.
void SqlStore::addDirectoryRow(const std::string& rowJson) {
  inAdminTransaction([&](Connection& c) {
    QSqlQuery q = query(c, QStringLiteral("INSERT INTO directory (row) VALUES (?)"));
    q.bindValue(0, text(rowJson));
    run(c, q, "add branch");
  });
}

void SqlStore::removeDirectoryRow(std::int64_t position) {
  inAdminTransaction([&](Connection& c) {
    QSqlQuery q = query(c, QStringLiteral("DELETE FROM directory WHERE position = ?"));
    q.bindValue(0, static_cast<qlonglong>(position));
    run(c, q, "remove branch");
  });
}

// The ON CONFLICT clause needs a unique key column; an existing key keeps its row and gets the new
// template.
void SqlStore::setLink(const std::string& key, const std::string& tmpl) {
  inAdminTransaction([&](Connection& c) {
    QSqlQuery q = query(c, QStringLiteral("INSERT INTO links (key, template) VALUES (?, ?) "
                                          "ON CONFLICT (key) DO UPDATE SET template = excluded.template"));
    q.bindValue(0, text(key));
    q.bindValue(1, text(tmpl));
    run(c, q, "set link");
  });
}

bool SqlStore::removeLink(const std::string& key) {
  bool removed = false;
  inAdminTransaction([&](Connection& c) {
    QSqlQuery q = query(c, QStringLiteral("DELETE FROM links WHERE key = ?"));
    q.bindValue(0, text(key));
    run(c, q, "remove link");
    removed = q.numRowsAffected() > 0;
  });
  return removed;
}

// Clears administrator and teacher sessions alike, as both live in this one table.
void SqlStore::endAllSessions() {
  inAdminTransaction([&](Connection& c) { exec(c, QStringLiteral("DELETE FROM report_sessions"), "end sessions"); });
}

}  // namespace facets::service
