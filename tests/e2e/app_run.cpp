#include "e2e/app_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "core/pure/player_data.h"
#include "core/pure/profile_format.h"

namespace facets::e2e {

AppHarness::AppHarness() { QDir().mkpath(dataDir()); }

void AppHarness::storeProfile(const QString& id, const DataModel& state) const {
  QFile f(dataDir() + QStringLiteral("/userinfo_") + id + QStringLiteral(".dat"));
  f.open(QIODevice::WriteOnly);
  const std::string bytes = writeProfile(PlayerData::from(state));
  f.write(bytes.data(), qint64(bytes.size()));
}

QString AppHarness::read(const QString& fileInData) const {
  QFile f(dataDir() + QLatin1Char('/') + fileInData);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

AppRun AppHarness::run(const QString& script, const QStringList& extra) const {
  const QString scriptPath = dir_.path() + QStringLiteral("/script.txt");
  {
    QFile f(scriptPath);
    f.open(QIODevice::WriteOnly);
    f.write(script.toUtf8());
  }
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Offscreen keeps the leak checker's view whole: the X11 platform's GL
  // drivers are unloaded at exit, which leaves their allocations unnamed.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral(FACETS_BINARY),
          QStringList{QStringLiteral("--data-dir"), dataDir(), QStringLiteral("--script"), scriptPath,
                      QStringLiteral("--virtual-time")} + extra);
  AppRun r;
  if (!p.waitForFinished(240000)) {
    p.kill();
    p.waitForFinished();
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.output = QString::fromUtf8(p.readAll());
  return r;
}

}  // namespace facets::e2e
