#pragma once
// Files of the data folder: names from outside stay plain file names in it;
// every file is written whole (platform/whole_file.h).
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace facets::data_files {

// The full path of `name` in the data folder, or nothing when the name is
// not a plain file name (empty, ".", "..", a folder separator).
std::optional<QString> pathOf(std::string_view name);

// A file that a background job writes for a screen, which refers to it only
// once the job is done. Should the screen let go first (it closed), the file
// is removed, whether the job is still writing it or has finished: no file
// stays in the data folder that nothing refers to.
class PendingFile {
 public:
  class Slot {  // the job's end
   public:
    // On the job's thread, once `path` is written whole.
    void written(const QString& path);

   private:
    friend class PendingFile;
    void abandon();
    std::mutex mutex_;
    QString path_;
    bool abandoned_ = false;
  };

  PendingFile() : slot_(std::make_shared<Slot>()) {}
  ~PendingFile() {
    if (slot_) slot_->abandon();
  }
  PendingFile(PendingFile&& other) noexcept = default;
  PendingFile& operator=(PendingFile&&) = delete;

  // For the job's work to hold.
  std::shared_ptr<Slot> slot() const { return slot_; }
  // The screen refers to the file now: it stays.
  void keep() { slot_.reset(); }

 private:
  std::shared_ptr<Slot> slot_;
};

}  // namespace facets::data_files
