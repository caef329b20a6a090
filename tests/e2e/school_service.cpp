#include "e2e/school_service.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace facets::e2e {

QString serviceBinary() {
  return QFileInfo(QStringLiteral(FACETS_BINARY)).absolutePath() + QStringLiteral("/server/facets-school-service");
}

bool SchoolService::start(const QString& config) {
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.start(serviceBinary(), {QStringLiteral("--config"), config.isEmpty() ? QStringLiteral(FACETS_SOURCE_DIR "/server/school-service.ini") : config,
                                   QStringLiteral("--data-dir"), dir_.path(), QStringLiteral("--port"),
                                   QStringLiteral("0")});
  if (!process_.waitForStarted(10000)) return false;
  while (process_.waitForReadyRead(20000)) {
    while (process_.canReadLine()) {
      const QString line = QString::fromUtf8(process_.readLine()).trimmed();
      if (line.startsWith(QStringLiteral("listening on "))) {
        url = line.mid(13);
        return true;
      }
    }
  }
  return false;
}

void SchoolService::stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished();
}

QString SchoolService::adminToken() {
  return QSettings(QStringLiteral(FACETS_SOURCE_DIR "/server/school-service.ini"), QSettings::IniFormat)
      .value(QStringLiteral("report/admin_token"))
      .toString();
}

QString settingsFor(const QTemporaryDir& dir, const QString& url) {
  const QString path = dir.path() + QStringLiteral("/settings.ini");
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(QStringLiteral("[service]\nbase_url=%1\n[directory]\nbase_url=%1\n[practice]\nbase_url=%1\n").arg(url).toUtf8());
  return path;
}

}  // namespace facets::e2e
