#pragma once
// The process's log lines on stderr, in Qt's message pattern, written by a
// thread of its own in batches: a request does not wait for the write. Info
// and debug lines are queued; warnings and worse are written at once, after
// what is queued. One at a time, for the life of the service's main().
#include <QtGlobal>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace facets::service {

class StderrLog {
 public:
  StderrLog();   // becomes Qt's message handler
  ~StderrLog();  // writes what is queued and gives the handler back
  StderrLog(const StderrLog&) = delete;
  StderrLog& operator=(const StderrLog&) = delete;

 private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
  void queue(const std::string& line);
  void writeNow(const std::string& line);
  void run();
  // Writes the queued lines and then `more`; the caller holds writing_.
  void drain(const std::string& more);

  std::mutex writing_;  // keeps the lines in order
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string pending_;
  bool stopping_ = false;
  QtMessageHandler previous_ = nullptr;
  std::thread thread_;
};

}  // namespace facets::service
