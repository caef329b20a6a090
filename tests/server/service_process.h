#pragma once
// The service's own program (facets-school-service of this build) as a
// child process, for what only a process of its own shows: its memory, its
// stderr.
#include <QProcess>
#include <QString>
#include <cstdint>

namespace facets::service::testing {

class ServiceProcess {
 public:
  // Starts it on a free loopback port; port() is 0 when it did not come up.
  // Its stderr goes to `stderrFile`, or to the test's when that is empty.
  ServiceProcess(const QString& ini, const QString& database, const QString& stderrFile = {});
  ~ServiceProcess();
  // Stops it with SIGTERM and waits for it to end.
  void stop();
  // Sends SIGTERM and returns; exited() waits up to `ms` for the end.
  void terminate() { process_.terminate(); }
  bool exited(int ms) { return process_.state() == QProcess::NotRunning || process_.waitForFinished(ms); }
  int exitCode() const { return process_.exitCode(); }

  std::uint16_t port() const { return port_; }
  // A memory figure of /proc/PID/status in KiB ("VmRSS", "VmHWM"), or -1.
  long memoryKb(const char* field) const;

 private:
  QProcess process_;
  std::uint16_t port_ = 0;
};

}  // namespace facets::service::testing
