// The writer of the uploads: rows waiting together share one transaction,
// each is answered only after its transaction, a failed transaction does not
// fail the rows that can be stored, and stopping writes what is waiting.
#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <mutex>

#include "group_commit.h"

namespace facets::service::testing {
namespace {

Progress row(const std::string& matricula) {
  Progress p;
  p.matricula = matricula;
  return p;
}

class Recorder {
 public:
  // A batch writer that holds the first transaction until release() and
  // fails any transaction holding the row "bad".
  GroupCommit::WriteBatch writer() {
    return [this](const std::vector<Progress>& rows) {
      if (!released_.load()) {
        entered_.set_value();
        gate_.get_future().wait();
      }
      std::lock_guard lock(mutex_);
      std::vector<std::string> batch;
      for (const Progress& p : rows) batch.push_back(p.matricula);
      attempts.push_back(batch);
      for (const Progress& p : rows)
        if (p.matricula == "bad") throw StoreError("refused");
      committed.insert(committed.end(), batch.begin(), batch.end());
    };
  }
  Store::Saved saved(const std::string& matricula) {
    return [this, matricula](const std::string& error) {
      std::lock_guard lock(mutex_);
      answers[matricula] = error;
      answeredAfterCommit[matricula] =
          std::find(committed.begin(), committed.end(), matricula) != committed.end();
    };
  }
  void waitUntilHeld() { entered_.get_future().wait(); }
  void release() {
    released_ = true;
    gate_.set_value();
  }

  std::mutex mutex_;
  std::vector<std::vector<std::string>> attempts;
  std::vector<std::string> committed;
  std::map<std::string, std::string> answers;
  std::map<std::string, bool> answeredAfterCommit;

 private:
  std::promise<void> entered_;
  std::promise<void> gate_;
  std::atomic<bool> released_{false};
};

TEST(GroupCommitTest, WaitingRowsShareATransactionAndAreAnsweredAfterIt) {
  Recorder r;
  {
    GroupCommit writer(r.writer(), {});
    writer.submit(row("first"), r.saved("first"));
    // While the first transaction is held, more rows arrive, one of them bad.
    r.waitUntilHeld();
    for (const char* m : {"a", "bad", "b", "c"}) writer.submit(row(m), r.saved(m));
    r.release();
    writer.stop();
    writer.submit(row("late"), r.saved("late"));
  }
  using ::testing::ElementsAre;
  // The four waiting rows went in one transaction; it failed on "bad", so
  // each was tried alone.
  EXPECT_THAT(r.attempts, ElementsAre(ElementsAre("first"), ElementsAre("a", "bad", "b", "c"),
                                      ElementsAre("a"), ElementsAre("bad"), ElementsAre("b"),
                                      ElementsAre("c")));
  for (const char* m : {"first", "a", "b", "c"}) {
    EXPECT_EQ(r.answers.at(m), "") << m;
    EXPECT_TRUE(r.answeredAfterCommit.at(m)) << m;
  }
  EXPECT_EQ(r.answers.at("bad"), "refused");
  EXPECT_FALSE(r.answers.at("late").empty()) << "a row after stop() is not taken";
}

}  // namespace
}  // namespace facets::service::testing
