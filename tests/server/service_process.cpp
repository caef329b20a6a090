/*
 * Runs the service program as a child process, learns from its output which port it took, and
 * reads its memory use from /proc. The constructor blocks until the child reports its address,
 * exits or falls silent, so the port is settled once it returns. The destructor goes through
 * stop(), so no child outlives its object.
 */
#include "service_process.h"

#include <QFile>
#include <QUrl>

namespace facets::service::testing {

ServiceProcess::ServiceProcess(const QString& ini, const QString& database, const QString& stderrFile) {
  if (stderrFile.isEmpty()) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  } else {
    process_.setStandardErrorFile(stderrFile);
  }
  // Under AddressSanitizer freed memory waits in a quarantine; without it the
  // process's memory is what it uses, as in a release build.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
  // Appended after a colon, so options already in the environment stay in force beside these.
  env.insert(QStringLiteral("ASAN_OPTIONS"),
             asan + (asan.isEmpty() ? QString() : QStringLiteral(":")) + QStringLiteral("quarantine_size_mb=0:thread_local_quarantine_size_kb=0"));
  process_.setProcessEnvironment(env);
  process_.start(QStringLiteral(FACETS_SERVICE_BINARY),
                 {QStringLiteral("--config"), ini, QStringLiteral("--db"), database,
                  QStringLiteral("--port"), QStringLiteral("0")});
  if (!process_.waitForStarted(10000)) return;
  // The 30 s limit applies to each wait for output, not to the whole start. A child that exits
  // ends the loop too, leaving port_ at 0.
  while (process_.waitForReadyRead(30000)) {
    // A partly received line stays buffered until its newline comes, so an address is not cut
    // short.
    while (process_.canReadLine()) {
      const QString line = QString::fromUtf8(process_.readLine()).trimmed();
      if (line.startsWith(QStringLiteral("listening on "))) {
        // 13 is the length of "listening on ", so the rest of the line is parsed as a URL.
        port_ = static_cast<std::uint16_t>(QUrl(line.mid(13)).port());
        return;
      }
    }
  }
}

ServiceProcess::~ServiceProcess() { stop(); }

void ServiceProcess::stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  // A child that ignores the request for 10 s is killed; the wait below then collects it, or
  // returns at once if it has already ended.
  if (!process_.waitForFinished(10000)) process_.kill();
  process_.waitForFinished();
}

long ServiceProcess::memoryKb(const char* field) const {
  QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  // The colon makes the whole field name match, not just its beginning.
  const QByteArray prefix = QByteArray(field) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    // A line "VmRSS:   5120 kB" leaves "5120 kB" after the prefix and trimming, and its first word
    // gives 5120.
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

}  // namespace facets::service::testing
