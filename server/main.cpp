// facets-school-service: the school web service the app talks to.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "database_file.h"
#include "school_service.h"
#include "service_config.h"
#include "service_log.h"
#include "stderr_log.h"

namespace {

int failWith(const QString& message) {
  std::fprintf(stderr, "facets-school-service: %s\n", qPrintable(message));
  return 1;
}

// SIGINT and SIGTERM wait for sigwait() instead of killing the process; the
// worker threads started later inherit the mask.
sigset_t blockStopSignals() {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  return stop;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Has to come first: a thread started before the mask is set would still take SIGINT or SIGTERM
  // the default way and end the process.
  const sigset_t stopSignals = blockStopSignals();
  const facets::service::StderrLog log;
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("facets-school-service"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("The school web service of the Facets app."));
  parser.addHelpOption();
  // The default path is fixed when the program is built, through a macro that must be a string
  // literal.
  const QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("Settings file."),
                                        QStringLiteral("FILE"), QStringLiteral(FACETS_SERVICE_CONFIG));
  const QCommandLineOption dbOption(QStringLiteral("db"),
                                    QStringLiteral("SQLite database, created when missing."),
                                    QStringLiteral("FILE"));
  const QCommandLineOption dataOption(
      QStringLiteral("data-dir"),
      QStringLiteral("Folder for the SQLite database (%1) when --db is not given.")
          .arg(QLatin1String(facets::service::kDatabaseName)),
      QStringLiteral("DIR"));
  const QCommandLineOption listenOption(QStringLiteral("listen"), QStringLiteral("Address to listen on."),
                                        QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
  const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port; 0 takes any free port."),
                                      QStringLiteral("N"), QStringLiteral("0"));
  parser.addOptions({configOption, dbOption, dataOption, listenOption, portOption});
  // process() ends the program by itself on --help or an unknown option, so the code below runs
  // only with options declared above.
  parser.process(app);

  QString error;
  const auto config = facets::service::loadConfig(parser.value(configOption), &error);
  if (!config) return failWith(error);

  QString database;
  try {
    database = facets::service::sqliteFileFor(*config, parser.value(dbOption), parser.value(dataOption));
  } catch (const std::exception& e) {
    return failWith(QString::fromUtf8(e.what()));
  }
  const QHostAddress address(parser.value(listenOption));
  // QHostAddress parses numeric addresses and looks up no names, so "localhost" ends here.
  if (address.isNull()) return failWith(QStringLiteral("not an IP address: ") + parser.value(listenOption));
  bool portOk = false;
  const uint port = parser.value(portOption).toUInt(&portOk);
  // toUInt() refuses text such as "80a" or "-1". The range check protects the cast below, where
  // 65536 would wrap to 0 and quietly ask for any free port.
  if (!portOk || port > 65535) return failWith(QStringLiteral("not a port number: ") + parser.value(portOption));

  try {
    facets::service::SchoolService service(
        *config, database);
    if (service.listen(address, static_cast<quint16>(port)) == 0)
      return failWith(QStringLiteral("cannot listen on %1 port %2").arg(address.toString()).arg(port));
    std::printf("listening on %s\n", qPrintable(service.baseUrl()));
    // stdout is usually block-buffered when it goes to a pipe or a file. Without the flush, a
    // process waiting to read the address would see nothing while sigwait() blocks.
    std::fflush(stdout);
    int signal = 0;
    // A stop signal that came during start-up is still pending, because it was blocked, and makes
    // this return at once. This thread runs no Qt event loop, so nothing here may depend on one.
    sigwait(&stopSignals, &signal);
    // No new connections; what was read is answered, idle connections close.
    // A request begun may take its read and write timeouts to finish.
    qCInfo(lcService, "stopping: answering the requests under way");
    // A read timeout of 10 seconds gives 2 * 10 + 1 = 21 seconds.
    const auto left = service.drain(std::chrono::seconds(2 * config->readTimeoutSeconds + 1));
    if (left > 0) qCWarning(lcService, "stopping with %zu connections still open", left);
    // Connections still open are logged but do not change the exit code.
    return 0;
  } catch (const std::exception& e) {
    return failWith(QString::fromUtf8(e.what()));
  }
}
