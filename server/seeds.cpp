/*
 * Fills the accounts, directory and links tables from JSON files, each only when the settings name
 * a file and the table is empty. loadSeeds() has a file read and checked whole before its rows go
 * to the store, so a malformed file writes none of its rows. The checks report through bad(),
 * which puts the file's path before the message.
 */
#include "seeds.h"

#include <QFile>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "link_keys.h"

namespace facets::service {
namespace {

using nlohmann::json;

// Being noreturn, it can end a branch of a function that must return a value, as in readJson().
[[noreturn]] void bad(const QString& path, const std::string& what) {
  throw std::runtime_error(path.toStdString() + ": " + what);
}

json readJson(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) bad(path, "cannot open: " + file.errorString().toStdString());
  const QByteArray bytes = file.readAll();
  try {
    return json::parse(bytes.cbegin(), bytes.cend());
  } catch (const json::parse_error& e) {
    bad(path, e.what());
  }
}

// `required` is only about a missing key: an optional one that is present must still be a text, so
// "matricula": 123 is refused.
std::string textField(const QString& path, const json& object, const char* key, bool required) {
  const auto it = object.find(key);
  if (it == object.end() && !required) return {};
  if (it == object.end() || !it->is_string()) bad(path, std::string("\"") + key + "\" must be a text");
  return it->get<std::string>();
}

std::vector<Account> parseAccounts(const QString& path, const json& doc) {
  if (!doc.is_array()) bad(path, "expected an array of accounts");
  std::vector<Account> accounts;
  for (const json& item : doc) {
    if (!item.is_object()) bad(path, "every account must be an object");
    Account a;
    a.login = textField(path, item, "login", true);
    // "ana" passes; "ana@example" and "" do not.
    if (a.login.empty() || a.login.find('@') != std::string::npos)
      bad(path, "\"login\" must be a non-empty name part without '@': " + a.login);
    a.matricula = textField(path, item, "matricula", false);
    a.name = textField(path, item, "name", true);
    a.fullName = textField(path, item, "full_name", true);
    a.courseName = textField(path, item, "course_name", true);
    // Without the key the account keeps the default of its type.
    if (const auto it = item.find("active"); it != item.end()) {
      if (!it->is_boolean()) bad(path, "\"active\" must be true or false");
      a.active = it->get<bool>();
    }
    accounts.push_back(std::move(a));
  }
  return accounts;
}

// Rows are kept as they are, short or odd ones included: the app copes with them.
std::vector<std::string> parseDirectory(const QString& path, const json& doc) {
  if (!doc.is_array()) bad(path, "expected an array of rows");
  std::vector<std::string> rows;
  for (const json& row : doc) {
    if (!row.is_array()) bad(path, "every row must be an array");
    // Each row is stored as compact JSON text: [ "a", null ] becomes ["a",null].
    rows.push_back(row.dump());
  }
  return rows;
}

Links parseLinks(const QString& path, const json& doc) {
  if (!doc.is_object()) bad(path, "expected an object of link templates");
  Links links;
  // The order is that of kLinkKeys, not the file's. Every one of these keys must be there; other
  // keys in the file are ignored.
  for (const char* key : kLinkKeys) links.emplace_back(key, textField(path, doc, key, true));
  return links;
}

}  // namespace

// Each table is tested by itself, so a start that failed after the accounts goes on with the
// directory next time. A file whose table has rows is not even opened.
void loadSeeds(const ServiceConfig& config, Store& store) {
  if (!config.accountsSeed.isEmpty() && !store.hasAccounts())
    store.seedAccounts(parseAccounts(config.accountsSeed, readJson(config.accountsSeed)));
  if (!config.directorySeed.isEmpty() && !store.hasDirectory())
    store.seedDirectory(parseDirectory(config.directorySeed, readJson(config.directorySeed)));
  if (!config.linksSeed.isEmpty() && !store.hasLinks())
    store.seedLinks(parseLinks(config.linksSeed, readJson(config.linksSeed)));
}

}  // namespace facets::service
