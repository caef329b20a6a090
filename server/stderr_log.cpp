#include "stderr_log.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cerrno>
#include <chrono>

namespace facets::service {
namespace {

std::atomic<StderrLog*> current{nullptr};
// Past this much queued text a line is written by its caller, so a stalled
// stderr slows the requests instead of filling the memory.
constexpr std::size_t kMaxQueued = 1 << 20;
constexpr auto kGather = std::chrono::milliseconds(5);

void writeAll(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nowhere to write: the lines are dropped, as stdio would
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

StderrLog::StderrLog() {
  current.store(this);
  previous_ = qInstallMessageHandler(&StderrLog::handle);
  thread_ = std::thread([this] { run(); });
}

StderrLog::~StderrLog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  qInstallMessageHandler(previous_);
  current.store(nullptr);
  std::lock_guard lock(writing_);
  drain({});
}

void StderrLog::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::string line = qFormatLogMessage(type, context, message).toLocal8Bit().toStdString();
  line += '\n';
  StderrLog* log = current.load();
  if (!log) return writeAll(line);
  if (type == QtInfoMsg || type == QtDebugMsg) return log->queue(line);
  log->writeNow(line);
}

void StderrLog::queue(const std::string& line) {
  {
    std::lock_guard lock(mutex_);
    if (pending_.size() < kMaxQueued) {
      const bool wasEmpty = pending_.empty();
      pending_ += line;
      if (wasEmpty) wake_.notify_one();
      return;
    }
  }
  writeNow(line);
}

void StderrLog::writeNow(const std::string& line) {
  std::lock_guard lock(writing_);
  drain(line);
}

void StderrLog::drain(const std::string& more) {
  std::string batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  batch += more;
  writeAll(batch);
}

void StderrLog::run() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      if (pending_.empty()) return;
      // Lets the lines of a busy moment gather, to write them in one go.
      wake_.wait_for(lock, kGather, [this] { return stopping_; });
    }
    std::lock_guard lock(writing_);
    drain({});
  }
}

}  // namespace facets::service
