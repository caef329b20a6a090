#pragma once
// Teacher accounts of the report: passwords kept as Argon2id hashes
// (libsodium, salted, the interactive cost), and the operations of the
// administration command on them.
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store.h"

namespace facets::service {

std::string hashPassword(std::string_view password);
bool passwordMatches(const std::string& hash, std::string_view password);

// Shortest password taken.
inline constexpr std::size_t kMinPasswordLength = 10;

// "BRANCH" (the whole branch) or "BRANCH/CLASS", as the command takes them.
std::optional<TeacherScope> parseScope(const QString& text);
QString scopeText(const TeacherScope& scope);

// The teacher whose login and password these are; nothing otherwise, in
// about the same time whether or not the login exists.
std::optional<Teacher> signIn(const Store& store, const std::string& login, std::string_view password);

}  // namespace facets::service
