// teacher: the accounts of the teacher report and what each may see: whole
// branches, single classes, or every branch. Passwords are made here and
// shown once; the store keeps only their Argon2id hash.
#include <QRandomGenerator>
#include <algorithm>
#include <set>

#include "admin.h"
#include "csv.h"
#include "teachers.h"

namespace facets::service::admin {
namespace {

// What the scope arguments name: every branch ("*"), or branches and classes.
struct Rights {
  // When this is set, scopes is empty; parseRights refuses the two together. False with no scopes
  // means the teacher sees nothing.
  bool admin = false;
  std::vector<TeacherScope> scopes;
};

// Stops at the first argument that is no scope. An empty list is valid and gives rights to
// nothing, which addTeacher and setScopes both accept.
Rights parseRights(const QStringList& args) {
  Rights rights;
  for (const QString& arg : args) {
    if (arg.trimmed() == u"*") {
      rights.admin = true;
      continue;
    }
    const auto scope = parseScope(arg);
    if (!scope)
      throw AdminError(QStringLiteral("\"%1\" is no scope: BRANCH, BRANCH/CLASS or * (every branch)").arg(arg));
    // A scope named twice is kept once, in the place where it first came.
    if (std::find(rights.scopes.begin(), rights.scopes.end(), *scope) == rights.scopes.end())
      rights.scopes.push_back(*scope);
  }
  // Checked after the loop because * may stand before or after the other scopes.
  if (rights.admin && !rights.scopes.empty())
    throw AdminError(QStringLiteral("* gives every branch: name no branch or class beside it"));
  return rights;
}

// A scope that matches no student yet is kept (the school may import them
// later) but said, as it is most often a typing mistake.
void warnUnknownScopes(Context& ctx, const Rights& rights) {
  // Neither * nor an empty list names anything to look up, so the store is not queried.
  if (rights.scopes.empty()) return;
  std::set<std::string> branches;
  std::set<std::pair<std::string, std::string>> classes;
  for (const TeacherScope& c : ctx.store().classes(ReportReader{true, 0})) {
    branches.insert(c.branch);
    classes.emplace(c.branch, c.courseName);
  }
  for (const TeacherScope& s : rights.scopes) {
    // A scope without a class stands for the whole branch and is known when any class of it is.
    // One with a class needs that very pair: the class existing in another branch is not enough.
    const bool known = s.courseName.empty() ? branches.contains(s.branch)
                                            : classes.contains({s.branch, s.courseName});
    if (!known) ctx.out << "Note: no student is enrolled in " << scopeText(s) << " yet.\n";
  }
}

// 16 characters without look-alikes (0/O, 1/l/I): about 94 bits.
QString newPassword() {
  static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
  QString out;
  // system() draws from the operating system's secure generator. bounded(n) gives 0 to n - 1, so
  // the index stays within the alphabet.
  for (int i = 0; i < 16; ++i)
    out += alphabet[static_cast<qsizetype>(QRandomGenerator::system()->bounded(static_cast<quint32>(alphabet.size())))];
  return out;
}

// Called after the store has taken the hash, so a password that was not saved is never shown.
void tellPassword(Context& ctx, const QString& login, const QString& password) {
  ctx.out << "Password of " << login << ": " << password
          << "\nIt is shown only now; give it to the teacher, who signs in at /relatorio.\n";
}

QString rightsText(bool admin, const std::vector<TeacherScope>& scopes) {
  // Tested first, because an administrator's scopes are empty and would otherwise read as "no
  // branch or class".
  if (admin) return QStringLiteral("*");
  QStringList parts;
  for (const TeacherScope& s : scopes) parts << scopeText(s);
  return parts.isEmpty() ? QStringLiteral("no branch or class") : parts.join(u' ');
}

// Spaces around the login are dropped and one inside is refused. Case is kept. All commands that
// take a login use this, so they look up the same form that addTeacher stored.
std::string loginOf(const QString& arg) {
  const QString login = arg.trimmed();
  if (login.isEmpty() || login.contains(u' ')) throw AdminError(QStringLiteral("a login has no spaces"));
  return login.toStdString();
}

// Never returns normally, so the callers' lines after it run only when the teacher was found.
void noSuchTeacher(const QString& login) {
  throw AdminError(QStringLiteral("no teacher has the login %1").arg(login));
}

void addTeacher(Context& ctx, const QStringList& args) {
  Teacher t;
  t.login = loginOf(args[0]);
  t.fullName = args[1].simplified().toStdString();
  // The scopes start at the third argument. They are parsed before the store is asked, so a
  // mistyped scope adds no account.
  const Rights rights = parseRights(args.mid(2));
  t.admin = rights.admin;
  t.scopes = rights.scopes;
  // Looked up before the password is made and hashed, so a taken login ends here with the existing
  // account unchanged.
  if (ctx.store().findTeacher(t.login)) throw AdminError(QStringLiteral("the login %1 is taken").arg(args[0]));
  const QString password = newPassword();
  t.passwordHash = hashPassword(password.toStdString());
  ctx.store().addTeacher(t);
  // Comes after the account is saved: the notes inform and do not hold anything back.
  warnUnknownScopes(ctx, rights);
  ctx.out << "Teacher " << args[0] << " added, seeing " << rightsText(t.admin, t.scopes) << ".\n";
  tellPassword(ctx, args[0], password);
}

void setPassword(Context& ctx, const QStringList& args) {
  const QString password = newPassword();
  // The store gets only the hash. A false means the login is unknown; the new password is then
  // dropped without being shown.
  if (!ctx.store().setTeacherPassword(loginOf(args[0]), hashPassword(password.toStdString())))
    noSuchTeacher(args[0]);
  ctx.out << "The old password no longer opens the report, and every session of " << args[0] << " has ended.\n";
  tellPassword(ctx, args[0], password);
}

void setScopes(Context& ctx, const QStringList& args) {
  // With the login alone the list is empty, and the call below takes away all the teacher could
  // see. The new rights replace the old ones; they are not added to them.
  const Rights rights = parseRights(args.mid(1));
  if (!ctx.store().setTeacherScopes(loginOf(args[0]), rights.admin, rights.scopes)) noSuchTeacher(args[0]);
  warnUnknownScopes(ctx, rights);
  ctx.out << "Teacher " << args[0] << " now sees " << rightsText(rights.admin, rights.scopes) << ".\n";
}

void listTeachers(Context& ctx, const QStringList&) {
  ctx.out << csvLine({QStringLiteral("login"), QStringLiteral("full_name"), QStringLiteral("scopes")}) << "\n";
  // A teacher without rights gets an empty cell here, not the sentence rightsText has for
  // messages, so the column holds nothing but scopes.
  for (const Teacher& t : ctx.store().teachers())
    ctx.out << csvLine({QString::fromStdString(t.login), QString::fromStdString(t.fullName),
                        t.admin || !t.scopes.empty() ? rightsText(t.admin, t.scopes) : QString()})
            << "\n";
}

void removeTeacher(Context& ctx, const QStringList& args) {
  if (!ctx.store().removeTeacher(loginOf(args[0]))) noSuchTeacher(args[0]);
  ctx.out << "Teacher " << args[0] << " removed; their sessions have ended.\n";
}

}  // namespace

CommandGroup teacherCommands() {
  // Shared by the help of add and scopes. Since add needs only two arguments, a teacher can be
  // created without a scope and be given some later.
  const QString scopes = QStringLiteral("SCOPE: BRANCH (every class of it), BRANCH/CLASS, or * for every branch");
  return {QStringLiteral("teacher"),
          QStringLiteral("the teacher report's accounts and the branches or classes each sees"),
          {
              {QStringLiteral("add"), QStringLiteral("LOGIN \"FULL NAME\" SCOPE..."),
               QStringLiteral("adds a teacher and shows their new password; ") + scopes, 2, 1000, addTeacher},
              {QStringLiteral("password"), QStringLiteral("LOGIN"),
               QStringLiteral("gives the teacher a new password (shown) and ends their sessions"), 1, 1,
               setPassword},
              {QStringLiteral("scopes"), QStringLiteral("LOGIN SCOPE..."),
               QStringLiteral("replaces what the teacher sees (no SCOPE: nothing); ") + scopes, 1, 1000, setScopes},
              {QStringLiteral("list"), {}, QStringLiteral("every teacher and their scopes, as CSV"), 0, 0,
               listTeachers},
              {QStringLiteral("remove"), QStringLiteral("LOGIN"),
               QStringLiteral("removes the teacher and ends their sessions"), 1, 1, removeTeacher},
          }};
}

}  // namespace facets::service::admin
