#pragma once
// Group commit: one writer thread takes every row waiting at that moment
// into one transaction (one sync to disk), then answers them all. Rows are
// answered only after their transaction has committed.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "store.h"

namespace facets::service {

class GroupCommit {
 public:
  // Writes the rows in one transaction, on the writer thread; throws when
  // the transaction did not commit.
  using WriteBatch = std::function<void(const std::vector<Progress>&)>;

  // `threadEnd` runs on the writer thread as it ends; `threadStart` (e.g.
  // opening its connection) as it begins: when it throws, so does the
  // constructor, with the thread ended.
  GroupCommit(WriteBatch write, std::function<void()> threadEnd, std::size_t maxBatch = 512,
              std::function<void()> threadStart = {});
  ~GroupCommit();
  GroupCommit(const GroupCommit&) = delete;
  GroupCommit& operator=(const GroupCommit&) = delete;

  void submit(Progress row, Store::Saved saved);
  // Writes what is waiting, answers it and ends the thread; later rows are
  // answered at once as not stored.
  void stop();

 private:
  void run(const std::function<void()>& threadStart, std::promise<void>& started);
  // A batch whose transaction failed: each row alone, so one bad row does
  // not fail the others (and a lost connection is opened again).
  void writeOneByOne(const std::vector<Progress>& rows, const std::vector<Store::Saved>& saved);

  WriteBatch write_;
  std::function<void()> threadEnd_;
  std::size_t maxBatch_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Progress> rows_;
  std::vector<Store::Saved> saved_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace facets::service
