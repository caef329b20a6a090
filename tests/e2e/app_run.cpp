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

AppRun AppHarness::run(const QString& script, const QStringList& extra) const { return start(script, extra, false); }

AppRun AppHarness::runInWindow(const QString& script, const QStringList& extra) const {
  return start(script, extra, true);
}

AppRun AppHarness::start(const QString& script, const QStringList& extra, bool window) const {
  const QString scriptPath = dir_.path() + QStringLiteral("/script.txt");
  {
    QFile f(scriptPath);
    f.open(QIODevice::WriteOnly);
    f.write(script.toUtf8());
  }
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(env_);
  QStringList args{QStringLiteral("--data-dir"), dataDir(), QStringLiteral("--script"), scriptPath,
                   QStringLiteral("--virtual-time")};
  args += extra;
  QString program = program_;
  if (window) {
    // The wrapper keeps the GL driver loaded for the leak checker; X's
    // keyboard library reads its names by length, which strict string
    // checks take for overflows.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) +
                                                   QStringLiteral(":strict_string_checks=0:verify_asan_link_order=0"));
    args.prepend(program);
    program = QStringLiteral(FACETS_SOURCE_DIR "/scripts/with-display");
  } else {
    // Offscreen keeps the leak checker's view whole: the X11 platform's GL
    // drivers are unloaded at exit, which leaves their allocations unnamed.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  }
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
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
