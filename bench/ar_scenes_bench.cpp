// The AR activities' 3D pages drawn by software (Mesa's llvmpipe) in an X
// window at 1280x720 and 2048x1536: each page's frame times (median and
// longest) while its reactions, physics and flying things run, the time to
// the first frame of each screen and page (after a second of the intro),
// the longest frame while the intro shows, and what each page draws. Each
// page's frames are also set against the 2D menu's, drawn just before it at
// the same size, so that a machine whose load drifts during the run still
// gives a fair ratio; beside the wall time, the processor time a frame costs
// all of the process's threads. The
// shader caches on disk start empty, as on the app's first run: a first
// frame compiles what it draws, later visits use what the process keeps.
// Needs an X display: run it under xvfb-run (or scripts/with-display).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/types.h"
#include "ar/activity.h"
#include "ar/day_reactions.h"
#include "platform/metrics.h"
#include "platform/scene_cost.h"
#include "platform/stage.h"
#include "quiet_services.h"
#include "shell/screen_table.h"

namespace facets {
namespace {

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The app's stage and layouts in a window that draws, with quiet services.
class Scenes {
 public:
  Scenes() {
    registerAppTypes(engine_);
    Metrics::instance().track(&window_);  // the layouts' size unit and scene scale, as in the app
    window_.show();
    stage_ = std::make_unique<Stage>(engine_, window_, screenTable());
  }
  ~Scenes() { stage_.reset(); }

  void resize(QSize size) {
    window_.resize(size);
    window_.setMinimumSize(size);
    window_.setMaximumSize(size);
    drawn();
  }
  // Loads a screen; the time until its first frame is drawn.
  double open(const QString& screen) {
    QElapsedTimer clock;
    clock.start();
    stage_->load(screen);
    stage_->applyPendingLoad();
    frame();
    return ms(clock);
  }
  // One frame as the app makes it: the behaviours and tasks, the events,
  // the scene drawn and shown. Its wall time.
  double frame() {
    QElapsedTimer clock;
    clock.start();
    stage_->frame(1.0 / 60);
    drawn();
    return ms(clock);
  }
  // Runs `action`, then draws a frame; the time for both.
  double timed(const std::function<void()>& action) {
    QElapsedTimer clock;
    clock.start();
    action();
    frame();
    return ms(clock);
  }
  template <class T>
  T* component() const {
    return stage_->current()->component<T>();
  }
  Node object(const QString& name) const { return stage_->current()->root().find(name); }

 private:
  void drawn() {
    bool swapped = false;
    const auto c = QObject::connect(&window_, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window_.update();
    QElapsedTimer clock;
    clock.start();
    while (!swapped && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(c);
  }

  QTemporaryDir dir_;
  bench::QuietServices services_{dir_.path()};
  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<Stage> stage_;
};

Scenes* theScenes = nullptr;
std::map<std::string, double> figures;
std::vector<std::string> costs;

struct Page {
  const char* name;
  const char* screen;
  bool second;           // the second page of its screen
  std::vector<const char*> taps;  // day behaviours started before measuring
};

const Page kPages[] = {
    {"AR page 1 (Monday, Tuesday)", "AR", false, {"monday", "tuesday"}},
    {"AR page 2 (Thursday, Friday chess, Sunday)", "AR", true, {"thursday", "friday", "sunday"}},
    {"AR2 page 1 (14 flying things)", "AR2", false, {}},
    {"AR2 page 2 (17 flying things)", "AR2", true, {}},
};

// The processor time of all the process's threads so far (ms).
double processorMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Frames' wall times, shortest first, and the processor time per frame.
struct Frames {
  std::vector<double> times;
  double processor = 0;
  double median() const { return times[times.size() / 2]; }
};

// One frame per iteration.
Frames frameTimes(Scenes& s, benchmark::State& state) {
  Frames f;
  const double start = processorMs();
  for (auto _ : state) {
    const double t = s.frame();
    state.SetIterationTime(t / 1000);
    f.times.push_back(t);
  }
  f.processor = (processorMs() - start) / double(f.times.size());
  std::sort(f.times.begin(), f.times.end());
  return f;
}

// `count` frames of the 2D main menu after a few to settle.
Frames menuFrames(Scenes& s, int count) {
  s.open(QStringLiteral("menu"));
  for (int n = 0; n < 20; ++n) s.frame();
  Frames f;
  const double start = processorMs();
  for (int n = 0; n < count; ++n) f.times.push_back(s.frame());
  f.processor = (processorMs() - start) / double(count);
  std::sort(f.times.begin(), f.times.end());
  return f;
}

// Opens the page's screen and shows the page: the first frames' times.
void showPage(Scenes& s, const Page& p, const std::string& size) {
  const double load = s.open(QString::fromLatin1(p.screen));
  ArActivity* activity = s.component<ArActivity>();
  // The intro shows for a second before the student taps its button.
  double introLongest = 0;
  for (int n = 0; n < 60; ++n) introLongest = std::max(introLongest, s.frame());
  const double intro = s.timed([&] { QMetaObject::invokeMethod(activity, "closeIntro"); });
  double page = 0;
  if (p.second) page = s.timed([&] { activity->goNext(); });
  const std::string key = std::string(p.name) + " at " + size;
  figures[key + ": first frame of the screen (ms)"] = load;
  figures[key + ": first frame of the page (ms)"] = p.second ? page : intro;
  figures[key + ": longest frame while the intro shows (ms)"] = introLongest;
}

void page_frames(benchmark::State& state) {
  Scenes& s = *theScenes;
  const Page& p = kPages[state.range(0)];
  const QSize size(int(state.range(1)), int(state.range(2)));
  const std::string sizeName = std::to_string(size.width()) + "x" + std::to_string(size.height());
  s.resize(size);
  const Frames menu = menuFrames(s, 120);
  showPage(s, p, sizeName);
  // The days' reactions under way, as after a tap on each.
  for (const char* day : p.taps)
    for (const auto& b : s.component<ArActivity>()->screen()->behaviours())
      if (auto* reaction = qobject_cast<DayReaction*>(b.data()); reaction && reaction->host().name() == QLatin1String(day))
        reaction->tapped();
  const Frames frames = frameTimes(s, state);
  const double median = frames.median(), longest = frames.times.back();
  state.counters["median_ms"] = median;
  state.counters["longest_ms"] = longest;
  state.counters["vs_menu"] = median / menu.median();
  const std::string key = std::string(p.name) + " at " + sizeName;
  figures[key + ": frame, median (ms)"] = median;
  figures[key + ": frame, longest (ms)"] = longest;
  figures[key + ": frame, processor time of all threads (ms)"] = frames.processor;
  figures[key + ": frame median / the menu's just before (x)"] = median / menu.median();
  figures[key + ": frame processor time / the menu's just before (x)"] = frames.processor / menu.processor;
  const SceneView view = SceneView::findIn(s.object(QString::fromLatin1(p.second ? "obj2" : "obj1")));
  const SceneCost cost = sceneCost(view);
  char line[200];
  std::snprintf(line, sizeof line, "%-46s %4d models (%3d Qt primitives), %6lld triangles made by code, ~%4d draw calls",
                p.name, cost.models, cost.builtInModels, cost.triangles, cost.drawCalls());
  if (size.width() == 1280) costs.emplace_back(line);
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int page = 0; page < int(std::size(kPages)); ++page)
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{2048, 1536}}) b->Args({page, w, h});
}

// The main menu, 2D only: what a frame costs without a 3D view.
void menu_frames(benchmark::State& state) {
  Scenes& s = *theScenes;
  const QSize size(int(state.range(0)), int(state.range(1)));
  s.resize(size);
  s.open(QStringLiteral("menu"));
  const Frames frames = frameTimes(s, state);
  const std::string key = "menu (2D only) at " + std::to_string(size.width()) + "x" + std::to_string(size.height());
  figures[key + ": frame, median (ms)"] = frames.median();
  figures[key + ": frame, processor time of all threads (ms)"] = frames.processor;
}
BENCHMARK(menu_frames)->Args({1280, 720})->Args({2048, 1536})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

// About 5 s of frames at 60 a second: the reactions run meanwhile.
BENCHMARK(page_frames)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace facets

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fprintf(stderr, "ar_scenes_bench draws in an X window: run it under xvfb-run or scripts/with-display\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
  qputenv("vblank_mode", "0");          // Mesa: no wait for a vertical blank
  qputenv("QSG_RENDER_LOOP", "basic");  // one frame at a time, on the main thread
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
  QTemporaryDir caches;  // Qt's and Mesa's shader caches
  qputenv("XDG_CACHE_HOME", QFile::encodeName(caches.path()));
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QGuiApplication app(argc, argv);
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    facets::Scenes scenes;
    facets::theScenes = &scenes;
    benchmark::RunSpecifiedBenchmarks();
    facets::theScenes = nullptr;
  }
  benchmark::Shutdown();
  std::printf("\nSoftware rendering (llvmpipe), one frame on one thread: behaviours, tasks, events, draw\n"
              "and swap; a first frame: from the load (or the button) to that frame shown:\n");
  for (const auto& [label, value] : facets::figures) std::printf("  %-92s %8.1f\n", label.c_str(), value);
  std::printf("\nWhat each page draws:\n");
  for (const std::string& c : facets::costs) std::printf("  %s\n", c.c_str());
  return 0;
}
