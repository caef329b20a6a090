#pragma once
// Writes the system refuses, without root: a file-size limit stands in for
// a full disk (writes past it fail with "File too large"), and a folder
// nobody may create files in for a read-only data folder.
#include <QFile>
#include <QString>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace facets::testing {

// While it lives, no file of this process grows past `bytes`.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // a refused write fails instead of ending the process
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// A folder no one may create files in while it lives: `folder` made
// read-only, or, since root writes there all the same, a folder of the
// kernel's for root.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const QString& folder) : folder_(folder) {
    if (geteuid() == 0) {
      path_ = QStringLiteral("/sys");
      return;
    }
    saved_ = QFile::permissions(folder_);
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    path_ = folder_;
  }
  ~UnwritableFolder() {
    if (path_ == folder_) QFile::setPermissions(folder_, saved_);
  }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;
  const QString& path() const { return path_; }

 private:
  QString folder_, path_;
  QFile::Permissions saved_;
};

}  // namespace facets::testing
