#include "app/app.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <utility>

#include "app/automation.h"
#include "app/layout_report.h"
#include "app/types.h"
#include "platform/background.h"
#include "platform/frame_driver.h"
#include "platform/language.h"
#include "platform/lifecycle.h"
#include "platform/log.h"
#include "platform/metrics.h"
#include "platform/os.h"
#include "platform/real_services.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "shell/screen_table.h"

namespace facets {

bool parseOptions(const QStringList& arguments, AppOptions& options, QString* error) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Facets, the students' companion app"));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder of the profiles and the student's files."), QStringLiteral("DIR"));
  const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("INI file over the shipped settings."), QStringLiteral("FILE"));
  const QCommandLineOption screen(QStringLiteral("screen"), QStringLiteral("Window size, e.g. 2048x1536."), QStringLiteral("WxH"));
  const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Run an automation script, then exit."), QStringLiteral("FILE"));
  const QCommandLineOption shots(QStringLiteral("shots"), QStringLiteral("With --script: a PNG after every step into DIR."), QStringLiteral("DIR"));
  const QCommandLineOption layoutReport(QStringLiteral("layout-report"), QStringLiteral("With --script: the layout findings of every state it waits in, into FILE."), QStringLiteral("FILE"));
  const QCommandLineOption virtualTime(QStringLiteral("virtual-time"), QStringLiteral("Frames of exactly 1/60 s, as fast as possible."));
  parser.addOptions({dataDir, settings, screen, script, shots, layoutReport, virtualTime});
  if (!parser.parse(arguments)) {
    *error = parser.errorText();
    return false;
  }
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  options.dataDir = parser.value(dataDir);
  options.settingsFile = parser.value(settings);
  options.script = parser.value(script);
  options.shotsDir = parser.value(shots);
  options.layoutReport = parser.value(layoutReport);
  options.virtualTime = parser.isSet(virtualTime);
  if (parser.isSet(screen)) {
    const QStringList wh = parser.value(screen).split(QLatin1Char('x'));
    bool okW = false, okH = false;
    const int w = wh.size() == 2 ? wh[0].toInt(&okW) : 0;
    const int h = wh.size() == 2 ? wh[1].toInt(&okH) : 0;
    if (!okW || !okH || w < 320 || h < 240 || w > 8192 || h > 8192) {
      *error = QStringLiteral("--screen wants WIDTHxHEIGHT, for example 2048x1536");
      return false;
    }
    options.screen = QSize(w, h);
  }
  return true;
}

int runApp(QGuiApplication& app, const AppOptions& options) {
  QString dataDir = options.dataDir;
  if (dataDir.isEmpty()) dataDir = os::defaultDataDir();
  dataDir = QDir(dataDir).absolutePath();
  if (!QDir().mkpath(dataDir)) {
    qCritical("cannot create the data folder %s", qPrintable(dataDir));
    return 2;
  }
  log::install(dataDir + QStringLiteral("/facets.log"));

  RealServices real(dataDir, QCoreApplication::applicationVersion(),
                    appConfig(QStringLiteral(":/config/facets.ini"), dataDir, options.settingsFile));

  if (options.virtualTime) FrameDriver::prepareVirtualTime();
  QQmlEngine engine;
  registerAppTypes(engine);
  language::apply(language::stored(dataDir));
  QQuickWindow window;
  window.setTitle(QStringLiteral("Facets"));
  window.setColor(QColor(0xDF, 0xF3, 0xFF));
  window.resize(options.screen);
  Metrics::instance().track(&window);
  // The boot screen draws no text and waits a second of frames before the
  // splash: the fonts, and with them the system's font list, are loaded in
  // that second (0.1 s after its first frame, at the latest 0.9 s from here,
  // before the frames, which start later, can have counted it), not before
  // its first frame. Virtual time may run that second faster than real
  // time: there they are loaded at once.
  const auto loadFonts = [] {
    static bool loaded = false;
    if (!std::exchange(loaded, true)) os::loadShippedFonts();
  };
  if (options.virtualTime) {
    loadFonts();
  } else {
    QTimer::singleShot(std::chrono::milliseconds(900), &app, loadFonts);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &app,
        [&app, loadFonts] { QTimer::singleShot(std::chrono::milliseconds(100), &app, loadFonts); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  }
  // A recording in the background would keep the microphone in use.
  onBackground(window, &window, [&real] { real.microphone().end(); });

  int exitCode = 0;
  std::atomic<bool> frameShown = false;  // set on the render thread
  {
    Stage stage(engine, window, screenTable());
    // Android may end an app in the background: the running time and the
    // profile are written first, and timers stand still while it is not in use.
    onBackground(window, &stage, [&stage] { stage.toBackground(); });
    onActiveChanged(&stage, [&stage](bool active) { stage.setActive(active); });
    FrameDriver driver(stage, options.virtualTime);
    std::unique_ptr<Automation> automation;
    std::unique_ptr<LayoutReport> layoutReport;
    if (!options.script.isEmpty()) {
      automation = std::make_unique<Automation>(stage, window);
      automation->setShotsDir(options.shotsDir);
      if (!options.layoutReport.isEmpty()) {
        layoutReport = std::make_unique<LayoutReport>(stage, window);
        automation->setObserver([&](const ScriptStep& s, bool done) { layoutReport->observe(s, done); });
      }
      QString why;
      if (!automation->loadScript(options.script, &why)) {
        qCritical("%s", qPrintable(why));
        return 2;
      }
      // The run ends once the window has shown a frame, so that a script of
      // checks alone still times a start up to what the student sees.
      QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] { frameShown = true; }, Qt::DirectConnection);
      driver.setBeforeFrame([&](double dt) {
        if (automation->step(dt)) return;
        exitCode = automation->failed() ? 1 : 0;
        driver.stop();
        if (frameShown) return app.exit(exitCode);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] { app.exit(exitCode); }, Qt::QueuedConnection);
      });
    }
    QObject::connect(&window, &QWindow::visibleChanged, &app, [&](bool visible) {
      if (!visible) app.exit(exitCode);
    });
    stage.load(0);
    stage.applyPendingLoad();
    os::showMainWindow(window, options.screen, options.virtualTime);
    driver.start();
    exitCode = app.exec();
    driver.stop();
    QString why;
    if (layoutReport && !layoutReport->write(options.layoutReport, &why)) {
      qCritical("%s", qPrintable(why));
      exitCode = 2;
    }
  }
  background::waitForIdle(30000);  // a picture being stored is written whole
  return exitCode;
}

}  // namespace facets
