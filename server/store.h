#pragma once
// The service's database: partner-platform accounts, progress per student,
// link templates, the branch directory and the teacher report's sessions.
// Two implementations share this interface: SQLite, embedded (the default),
// and PostgreSQL, which several service processes can share. Every value
// reaches SQL as a bound parameter. Database failures throw StoreError.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "report_store.h"

namespace facets::service {

struct ServiceConfig;

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Account {
  std::string login;  // name part of the partner-platform e-mail
  std::string matricula;
  std::string name;
  std::string fullName;
  std::string courseName;
  bool active = true;
};

struct Progress {
  std::int64_t id = 0;
  std::string uploadedAt;  // ISO 8601, UTC
  std::string appId;
  std::string matricula;
  std::string email;
  std::vector<std::int32_t> values;  // in the order of counters()
  // The upload's day in the school's time zone, "yyyy-MM-dd", for its
  // history; empty: the day of uploadedAt in UTC.
  std::string day;
};

using Links = std::vector<std::pair<std::string, std::string>>;  // key, template

// An account as the school enrols it, with the branch the student belongs to.
struct Student {
  Account account;
  std::string branch;
};

// A row of the branch directory and its place in the directory's order.
struct DirectoryEntry {
  std::int64_t position = 0;
  std::string rowJson;
};

// Orders of the progress list; each maps to a fixed ORDER BY term.
enum class ProgressOrder {
  Matricula,
  Email,       // case-insensitive
  UploadedAt,
  WwDone,      // done, then total
  WwTime,      // sum of the lesson part times
  ArDone,
  ArTime,
  MvDone,
  MvTime,
};

class Store : public ReportStore {
 public:
  // Called once the row is durable (an empty text), or with why it could
  // not be stored; on the store's writer thread.
  using Saved = std::function<void(const std::string& error)>;

  virtual ~Store() = default;

  virtual bool hasAccounts() const = 0;
  virtual bool hasDirectory() const = 0;
  virtual bool hasLinks() const = 0;
  // Each fills its table only while it is still empty, so service processes
  // starting together on one database seed it once.
  virtual void seedAccounts(const std::vector<Account>& accounts) = 0;
  virtual void seedDirectory(const std::vector<std::string>& rowsJson) = 0;
  virtual void seedLinks(const Links& links) = 0;

  // Case-insensitive match on the login.
  virtual std::optional<Account> findAccount(const std::string& login) const = 0;
  // Inserts the student's row or replaces the one with the same (matricula,
  // email), keeping its id. Rows waiting together are written in one
  // transaction, one sync to disk; `saved` is called after it.
  virtual void saveProgress(Progress progress, Saved saved) = 0;
  virtual std::optional<Progress> findProgress(const std::string& matricula,
                                               const std::string& email) const = 0;
  virtual std::optional<Progress> findProgress(std::int64_t id) const = 0;
  // Every student's row; rows that tie keep the order of their ids.
  virtual std::vector<Progress> listProgress(ProgressOrder order, bool descending) const = 0;
  virtual Links links() const = 0;
  virtual std::vector<std::string> directoryRows() const = 0;  // each row as JSON text, in order

  // The teacher report's sessions, by a digest of their id; times are
  // milliseconds since the epoch. Adding one drops those expired at `now`.
  virtual void addSession(const std::string& key, std::int64_t expiresAt, std::int64_t now) = 0;
  virtual bool sessionValid(const std::string& key, std::int64_t now) const = 0;
  virtual void endSession(const std::string& key) = 0;

  // The school's own records, kept by the administration command
  // (facets-school-admin). Importing adds each student or updates the
  // account with the same login (any case), all in one transaction; it
  // returns how many were added.
  virtual int importStudents(const std::vector<Student>& students) = 0;
  virtual std::vector<Student> students() const = 0;  // by login
  virtual std::vector<DirectoryEntry> directoryEntries() const = 0;
  virtual void addDirectoryRow(const std::string& rowJson) = 0;
  virtual void removeDirectoryRow(std::int64_t position) = 0;
  // Sets the template of `key`, or adds the key at the end.
  virtual void setLink(const std::string& key, const std::string& tmpl) = 0;
  virtual bool removeLink(const std::string& key) = 0;  // false: no such key
  virtual void endAllSessions() = 0;

  // Opens the calling thread's connection now, so a database that refuses
  // the process its connections stops the start instead of failing requests
  // later; throws StoreError with the database's reason.
  virtual void connectThread() = 0;
  // Whether the database answers a query now (the health check).
  virtual bool answers() const = 0;

  // Closes what the calling thread opened; threads that used the store call
  // it as they end.
  virtual void releaseThread() = 0;
  // Writes and answers the rows still waiting, then takes no more.
  virtual void stopWriting() = 0;
};

// The store the settings name (store/kind): SQLite on `sqliteFile` or the
// PostgreSQL database of the [postgresql] settings, its schema brought up
// to date.
std::unique_ptr<Store> openStore(const ServiceConfig& config, const QString& sqliteFile);

}  // namespace facets::service
