#include "teachers.h"

#include <sodium.h>

#include <mutex>
#include <stdexcept>

namespace facets::service {
namespace {

void initSodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  });
}

}  // namespace

std::string hashPassword(std::string_view password) {
  initSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("password hash: out of memory");
  return hash;
}

bool passwordMatches(const std::string& hash, std::string_view password) {
  initSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::optional<TeacherScope> parseScope(const QString& text) {
  const qsizetype slash = text.indexOf(QLatin1Char('/'));
  TeacherScope scope;
  scope.branch = (slash < 0 ? text : text.left(slash)).trimmed().toStdString();
  if (slash >= 0) scope.courseName = text.mid(slash + 1).trimmed().toStdString();
  if (scope.branch.empty() || (slash >= 0 && scope.courseName.empty())) return std::nullopt;
  return scope;
}

QString scopeText(const TeacherScope& scope) {
  const QString branch = QString::fromStdString(scope.branch);
  return scope.courseName.empty() ? branch : branch + QLatin1Char('/') + QString::fromStdString(scope.courseName);
}

std::optional<Teacher> signIn(const Store& store, const std::string& login, std::string_view password) {
  // An unknown login still costs one verification, so the answer's time
  // does not tell which logins exist.
  static const std::string unknown = hashPassword("unknown login, never matched");
  const auto teacher = login.empty() ? std::nullopt : store.findTeacher(login);
  const bool matches = passwordMatches(teacher ? teacher->passwordHash : unknown, password);
  if (!teacher || !matches) return std::nullopt;
  return teacher;
}

}  // namespace facets::service
