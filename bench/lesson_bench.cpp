// The Window to the World lesson, its real layout offscreen with the app's
// screen table: the first frame after the load, the student's photo
// restored after it, the carousel's frame times while the strip of 23
// pictures moves (phone 1280x720 and tablet 2048x1536), and the first
// picture of the real video player after its panel shows.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/types.h"
#include "core/pure/data_model.h"
#include "platform/background.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/video.h"
#include "shell/screen_table.h"
#include "shell/stream_video.h"
#include "window/cria_imagens.h"
#include "window/windowtotheworld.h"

namespace facets {
namespace {

struct Today : Clock {
  QDate today() const override { return QDate(2026, 3, 7); }
};
struct Counting : Random {
  int range(int low, int high) override { return low + (next++ % std::max(1, high - low)); }
  int next = 0;
};
struct NoPicker : Picker {
  void pickFromDevice(std::function<void(std::optional<PickedPicture>)> done) override { done(std::nullopt); }
};
struct NoAnalytics : Analytics {
  void send(const QString&, const EventData&) override {}
};
struct NoBrowser : Browser {
  void open(const QUrl&) override {}
};

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Each figure with its spread: the median, the least and the most.
struct Figure {
  double median = 0, least = 0, most = 0;
};
std::map<std::string, Figure> figures;
const char* renderer = "";
void report(const std::string& label, std::vector<double> values) {
  if (values.empty()) return;
  std::sort(values.begin(), values.end());
  figures[label] = {values[values.size() / 2], values.front(), values.back()};
}

class Lesson {
 public:
  explicit Lesson(QSize size) {
    settings_ = Config::fromFiles({QStringLiteral(":/config/facets.ini")});
    context_.dataDir = dir_.path();
    context_.settings = &settings_;
    context_.analytics = &analytics_;
    context_.browser = &browser_;
    context_.clock = &clock_;
    context_.random = &random_;
    context_.picker = &picker_;
    context_.video = &video_;
    binding_ = std::make_unique<ServicesBinding>(context_);
    registerAppTypes(engine_);
    window_.resize(size);
    window_.show();
    stage_ = std::make_unique<Stage>(engine_, window_, screenTable());
    QImage photo(3000, 2000, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    photo.save(dir_.filePath(QStringLiteral("userImg_foto_bench.jpg")), "JPEG", 90);
  }
  // The student's photo is a copy of the bench photo under a new name.
  void newPhoto(int n) {
    const QString name = QStringLiteral("userImg_foto_bench%1.jpg").arg(n);
    QFile::copy(dir_.filePath(QStringLiteral("userImg_foto_bench.jpg")), dir_.filePath(name));
    photo_ = name.toStdString();
  }
  ~Lesson() {
    stage_.reset();
    background::waitForIdle(-1);
    binding_.reset();
  }
  void load() {
    appState() = DataModel();
    appState().my_photo = photo_;
    stage_->load(QStringLiteral("windowtotheworld"));
    stage_->applyPendingLoad();
  }
  void frame() {
    stage_->frame(1.0 / 60);
    QCoreApplication::processEvents();
    window_.grabWindow();
  }
  windowtotheworld* lesson() const { return stage_->current()->component<windowtotheworld>(); }
  CriaImagens* carousel() const { return stage_->current()->component<CriaImagens>(); }
  StreamVideo* partBVideo() const {
    for (const auto& b : stage_->current()->behaviours())
      if (auto* v = qobject_cast<StreamVideo*>(b.data()); v && v->videoToPlay == QLatin1String("school_things")) return v;
    return nullptr;
  }
  QQuickWindow& window() { return window_; }

 private:
  QTemporaryDir dir_;
  Config settings_;
  NoAnalytics analytics_;
  NoBrowser browser_;
  Today clock_;
  Counting random_;
  NoPicker picker_;
  QtVideo video_;
  Services context_;
  std::unique_ptr<ServicesBinding> binding_;
  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<Stage> stage_;
  std::string photo_ = "userImg_foto_bench.jpg";
};

void lesson_open_and_photo(benchmark::State& state) {
  Lesson l(QSize(1280, 720));
  l.load();  // compiles the layouts
  l.frame();
  std::vector<double> built, first, photo;
  int n = 0;
  for (auto _ : state) {
    l.newPhoto(++n);  // a photo not decoded before
    QElapsedTimer clock;
    clock.start();
    l.load();
    built.push_back(ms(clock));
    l.frame();
    const double f = ms(clock);
    while (l.lesson()->photoBusy()) l.frame();
    first.push_back(f);
    photo.push_back(ms(clock) - f);
    state.SetIterationTime(ms(clock) / 1000);
  }
  report("lesson: screen built after the load (ms)", built);
  report("lesson: first frame after the load (ms)", first);
  report("lesson: photo restored after the first frame (ms)", photo);
}

void carousel_frames(benchmark::State& state, QSize size, const char* label) {
  Lesson l(size);
  l.load();
  l.frame();
  l.lesson()->SkipVideo();
  l.lesson()->clickLabel2();
  l.lesson()->GotoFotos();
  l.frame();  // builds the strip
  std::vector<double> times;
  for (auto _ : state) {
    QElapsedTimer one;
    one.start();
    l.frame();
    times.push_back(ms(one));
    state.SetIterationTime(times.back() / 1000);
  }
  report(std::string("carousel ") + label + ": frame (ms)", times);
  renderer = l.window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software" : "hardware API";
}

void carousel_phone(benchmark::State& state) { carousel_frames(state, QSize(1280, 720), "1280x720"); }
void carousel_tablet(benchmark::State& state) { carousel_frames(state, QSize(2048, 1536), "2048x1536"); }

// The panel of part B shown afresh each time: a new screen, a new player.
void video_first_picture(benchmark::State& state) {
  Lesson l(QSize(1280, 720));
  std::vector<double> shown;
  for (auto _ : state) {
    l.load();
    l.frame();
    l.lesson()->SkipVideo();
    QElapsedTimer clock;
    clock.start();
    l.lesson()->clickLabel2();
    double at = -1;
    while (ms(clock) < 5000) {
      l.frame();
      StreamVideo* v = l.partBVideo();
      if (v && v->videoPlayer && v->videoPlayer->pictureShown()) {
        at = ms(clock);
        break;
      }
    }
    shown.push_back(at);
    state.SetIterationTime(std::max(0.0, at) / 1000);
  }
  report("video: first picture after the panel shows (ms)", shown);
}

BENCHMARK(lesson_open_and_photo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(carousel_phone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(carousel_tablet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(video_first_picture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace facets

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QGuiApplication app(argc, argv);
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  facets::background::setMaxThreads(2);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n");
  std::printf("  rendering: %s\n", facets::renderer);
  std::printf("  %-52s %8s %8s %8s\n", "", "median", "least", "most");
  for (const auto& [label, f] : facets::figures)
    std::printf("  %-52s %8.1f %8.1f %8.1f\n", label.c_str(), f.median, f.least, f.most);
  return 0;
}
