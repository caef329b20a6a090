#pragma once
// The service's SQLite database: partner-platform accounts, progress per
// student, link templates and the branch directory. Every value reaches SQL
// as a bound parameter. Database failures throw StoreError.
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace facets::service {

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
};

using Links = std::vector<std::pair<std::string, std::string>>;  // key, template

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

class Store {
 public:
  // Opens `file`, creating it when missing, and brings its schema up to date.
  static std::unique_ptr<Store> open(const QString& file);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  bool hasAccounts() const;
  bool hasDirectory() const;
  bool hasLinks() const;
  void addAccounts(const std::vector<Account>& accounts);
  void addDirectory(const std::vector<std::string>& rowsJson);
  void addLinks(const Links& links);

  // Case-insensitive match on the login.
  std::optional<Account> findAccount(const std::string& login) const;
  // Inserts the student's row or replaces the one with the same (matricula,
  // email), keeping its id.
  void saveProgress(const Progress& progress);
  std::optional<Progress> findProgress(const std::string& matricula,
                                       const std::string& email) const;
  std::optional<Progress> findProgress(std::int64_t id) const;
  // Every student's row; rows that tie keep the order of their ids.
  std::vector<Progress> listProgress(ProgressOrder order, bool descending) const;
  Links links() const;
  std::vector<std::string> directoryRows() const;  // each row as JSON text, in order

 private:
  explicit Store(QString connection);
  void migrate();
  bool hasRows(const char* table) const;
  template <typename Fn>
  void inTransaction(Fn&& fn);

  QString connection_;
};

}  // namespace facets::service
