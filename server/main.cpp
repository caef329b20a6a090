// facets-school-service: the school web service the app talks to.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <cstdio>

#include "school_service.h"
#include "service_config.h"

namespace {

constexpr char kDatabaseName[] = "school-service.sqlite";

int failWith(const QString& message) {
  std::fprintf(stderr, "facets-school-service: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("facets-school-service");

  QCommandLineParser parser;
  parser.setApplicationDescription("The school web service of the Facets app.");
  parser.addHelpOption();
  const QCommandLineOption configOption("config", "Settings file.", "FILE", FACETS_SERVICE_CONFIG);
  const QCommandLineOption dbOption("db", "SQLite database, created when missing.", "FILE");
  const QCommandLineOption dataOption(
      "data-dir", QString("Folder for the database (%1) when --db is not given.").arg(kDatabaseName),
      "DIR");
  const QCommandLineOption listenOption("listen", "Address to listen on.", "ADDRESS", "127.0.0.1");
  const QCommandLineOption portOption("port", "Port; 0 takes any free port.", "N", "0");
  parser.addOptions({configOption, dbOption, dataOption, listenOption, portOption});
  parser.process(app);

  QString error;
  const auto config = facets::service::loadConfig(parser.value(configOption), &error);
  if (!config) return failWith(error);

  QString database = parser.value(dbOption);
  if (database.isEmpty()) {
    const QString folder = parser.isSet(dataOption) ? parser.value(dataOption) : config->configDir;
    if (!QDir().mkpath(folder)) return failWith("cannot create the folder " + folder);
    database = QDir(folder).filePath(kDatabaseName);
  }
  const QHostAddress address(parser.value(listenOption));
  if (address.isNull()) return failWith("not an IP address: " + parser.value(listenOption));
  bool portOk = false;
  const uint port = parser.value(portOption).toUInt(&portOk);
  if (!portOk || port > 65535) return failWith("not a port number: " + parser.value(portOption));

  try {
    facets::service::SchoolService service(*config, QFileInfo(database).absoluteFilePath());
    if (service.listen(address, static_cast<quint16>(port)) == 0)
      return failWith(QString("cannot listen on %1 port %2").arg(address.toString()).arg(port));
    std::printf("listening on %s\n", qPrintable(service.baseUrl()));
    std::fflush(stdout);
    return app.exec();
  } catch (const std::exception& e) {
    return failWith(e.what());
  }
}
