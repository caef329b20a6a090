/*
 * Hands rows from the submitting threads to one writer thread through two parallel vectors: entry
 * i of saved_ answers entry i of rows_, so both change together under mutex_. run takes a batch
 * from each, writes it outside the lock so that submitters need not wait for the disk, and then
 * calls the callbacks on the writer thread.
 */
#include "group_commit.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace facets::service {
namespace {

template <typename T>
std::vector<T> takeFront(std::vector<T>& from, std::size_t n) {
  if (n >= from.size()) return std::exchange(from, {});
  std::vector<T> taken(std::make_move_iterator(from.begin()),
                       std::make_move_iterator(from.begin() + static_cast<std::ptrdiff_t>(n)));
  from.erase(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n));
  return taken;
}

}  // namespace

GroupCommit::GroupCommit(WriteBatch write, std::function<void()> threadEnd, std::size_t maxBatch,
                         std::function<void()> threadStart)
    : write_(std::move(write)), threadEnd_(std::move(threadEnd)), maxBatch_(std::max<std::size_t>(1, maxBatch)) {
  std::promise<void> started;
  auto ready = started.get_future();
  thread_ = std::thread([this, &threadStart, &started] { run(threadStart, started); });
  try {
    ready.get();
  } catch (...) {
    // The destructor does not run when a constructor throws, and destroying a thread that was not
    // joined would end the program.
    stop();
    throw;
  }
}

GroupCommit::~GroupCommit() { stop(); }

void GroupCommit::submit(Progress row, Store::Saved saved) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      rows_.push_back(std::move(row));
      saved_.push_back(std::move(saved));
      wake_.notify_one();
      return;
    }
  }
  // Called on the submitter's own thread, after the lock is released.
  saved("the store is closing");
}

void GroupCommit::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // The test lets the destructor call stop again after an explicit stop.
  if (thread_.joinable()) thread_.join();
}

void GroupCommit::run(const std::function<void()>& threadStart, std::promise<void>& started) {
  try {
    if (threadStart) threadStart();
  } catch (...) {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    started.set_exception(std::current_exception());
    if (threadEnd_) threadEnd_();
    return;
  }
  started.set_value();
  for (;;) {
    std::vector<Progress> rows;
    std::vector<Store::Saved> saved;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !rows_.empty(); });
      // Waking with no rows means stopping. Waiting rows are written first: with 600 queued and a
      // limit of 512, batches of 512 and 88 go out before the loop ends.
      if (rows_.empty()) break;
      rows = takeFront(rows_, maxBatch_);
      saved = takeFront(saved_, maxBatch_);
    }
    try {
      write_(rows);
    } catch (const std::exception&) {
      // Relies on the failed batch having stored nothing; otherwise rows would be written twice.
      writeOneByOne(rows, saved);
      continue;
    }
    for (const Store::Saved& s : saved) s({});
  }
  if (threadEnd_) threadEnd_();
}

void GroupCommit::writeOneByOne(const std::vector<Progress>& rows,
                                const std::vector<Store::Saved>& saved) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    try {
      write_({rows[i]});
    } catch (const std::exception& e) {
      saved[i](e.what());
      continue;
    }
    saved[i]({});
  }
}

}  // namespace facets::service
