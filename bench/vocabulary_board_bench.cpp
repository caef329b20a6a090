// The item board with 98 pictures of the student's own (1148x1148 JPEGs) on
// two cores: the first frame after the screen load, the time until every
// picture is shown and the longest frame meanwhile; and adding an item from
// a 12-megapixel photo: the time until it is stored and the longest frame
// meanwhile. The real layouts run offscreen with the app's screen table.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "app/types.h"
#include "core/pure/data_model.h"
#include "core/pure/saved_items.h"
#include "platform/background.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/task.h"
#include "shell/screen_table.h"
#include "vocabulary/classroomObjects.h"

namespace facets {
namespace {

constexpr int kItems = 98;
constexpr int kCores = 2;

struct Today : Clock {
  QDate today() const override { return QDate(2026, 3, 7); }
};
struct Counting : Random {
  int range(int low, int) override { return low + next++; }
  int next = 0;
};
struct NoPicker : Picker {
  void pickFromDevice(std::function<void(std::optional<PickedPicture>)> done) override { done(std::nullopt); }
};
struct NoMicrophone : Microphone {
  bool hasDevice() const override { return false; }
};
struct Silent : Speaker {
  void play(const QUrl&) override {}
};
struct NoAnalytics : Analytics {
  void send(const QString&, const EventData&) override {}
};

// A photo-like picture: smooth gradients with fine detail, so that JPEG
// decoding does a realistic amount of work.
QImage photo(int width, int height, int seed) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int detail = ((x * 7 + y * 13 + seed * 31) ^ (x * y)) & 31;
      line[x] = qRgb((x * 255 / width + seed * 40 + detail) & 255, (y * 255 / height + detail) & 255,
                     ((x + y) * 128 / (width + height) + seed * 17) & 255);
    }
  }
  return image;
}

}  // namespace

// The app's stage and layouts on an offscreen window, with a data folder of
// 98 stored pictures of card 0, and quiet services.
class Board {
 public:
  Board() {
    settings_ = Config::fromFiles({QStringLiteral(":/config/facets.ini")});
    context_.dataDir = dir_.path();
    context_.version = QStringLiteral("bench");
    context_.settings = &settings_;
    context_.analytics = &analytics_;
    context_.clock = &clock_;
    context_.random = &random_;
    context_.picker = &picker_;
    context_.microphone = &microphone_;
    context_.speaker = &speaker_;
    registerAppTypes(engine_);
    window_.resize(1280, 720);
    window_.show();
    stage_ = std::make_unique<Stage>(engine_, window_, screenTable());

    std::vector<MyClass> items;
    for (int k = 0; k < kItems; ++k) {
      const QString name = QStringLiteral("userImg_bench%1.jpg").arg(k);
      photo(1148, 1148, k).save(dir_.filePath(name), "JPEG", 75);
      items.push_back({0, "1", name.toStdString(), "word " + std::to_string(k), "", k % 2 ? "0" : "-90"});
    }
    twelveMegapixels_ = dir_.filePath(QStringLiteral("photo.jpg"));
    photo(4032, 3024, 7).save(twelveMegapixels_, "JPEG", 90);
    savedItems_ = JsonHelper::ToJson(items, true);
  }

  // The card menu, then a card that holds the 98 items alone.
  void fromTheCardMenu() {
    load(QStringLiteral("myvocabulary"));
    frame();
    appState().DB_Array =
        nlohmann::json::array({{{"title", "Mine"}, {"foto", "toys"}, {"card", nlohmann::json::array()}}});
    appState().id_list = 0;
    appState().PlayerCards_Array = savedItems_;
  }
  ~Board() {
    stage_.reset();
    background::waitForIdle(-1);
  }

  void load(const QString& screen = QStringLiteral("classroomObjects")) {
    stage_->load(screen);
    stage_->applyPendingLoad();
  }
  // One frame of the app: its behaviours and tasks, the events, a render.
  void frame() {
    stage_->frame(1.0 / 60);
    QCoreApplication::processEvents();
    window_.grabWindow();
  }
  classroomObjs* board() const { return stage_->current()->component<classroomObjs>(); }
  const QString& twelveMegapixels() const { return twelveMegapixels_; }
  QString storedPicture(int k) const { return dir_.filePath(QStringLiteral("userImg_bench%1.jpg").arg(k)); }
  NoPicker& picker() { return picker_; }

 private:
  QTemporaryDir dir_;
  Config settings_;
  NoAnalytics analytics_;
  Today clock_;
  Counting random_;
  NoPicker picker_;
  NoMicrophone microphone_;
  Silent speaker_;
  Services context_;
  ServicesBinding binding_{context_};
  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<Stage> stage_;
  QString twelveMegapixels_;
  std::string savedItems_;
};

namespace {

// Made in main(), after the application object and gone before it.
Board* theBoard = nullptr;
Board& board() { return *theBoard; }

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

std::map<std::string, double> figures;

// One visit from the card menu: the first frame and every picture shown.
struct Visit {
  double firstFrame = 0, allShown = 0, longestFrame = 0;
};
Visit visit(Board& b) {
  Visit v;
  b.fromTheCardMenu();
  QElapsedTimer clock;
  clock.start();
  b.load();
  b.frame();
  v.firstFrame = ms(clock);
  while (b.board()->picturesPending() > 0) {
    QElapsedTimer one;
    one.start();
    b.frame();
    v.longestFrame = std::max(v.longestFrame, ms(one));
  }
  v.allShown = ms(clock);
  return v;
}

void board_first_frame_and_pictures_98(benchmark::State& state) {
  Board& b = board();
  // The first visit of the run also compiles the board's layouts.
  static const Visit cold = visit(b);
  double first = 0, all = 0, longest = 0;
  for (auto _ : state) {
    const Visit v = visit(b);
    state.SetIterationTime(v.allShown / 1000);
    first += v.firstFrame;
    all += v.allShown;
    longest = std::max(longest, v.longestFrame);
  }
  const double n = double(state.iterations());
  state.counters["first_frame_ms"] = first / n;
  state.counters["all_pictures_ms"] = all / n;
  state.counters["longest_frame_ms"] = longest;
  state.counters["cold_first_frame_ms"] = cold.firstFrame;
  figures["board: first frame after the load (ms)"] = first / n;
  figures["board: first frame, first visit of the run (ms)"] = cold.firstFrame;
  figures["board: every picture shown (ms)"] = all / n;
  figures["board: longest frame while pictures arrive (ms)"] = longest;
}

void board_add_from_12mp(benchmark::State& state) {
  Board& b = board();
  b.fromTheCardMenu();
  b.load();
  while (b.board()->picturesPending() > 0) b.frame();
  double stored = 0, longest = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    b.picker().queueAnswer({b.twelveMegapixels(), 0});
    b.board()->OpenCamera();
    double longestFrame = ms(clock);  // the handler's own frame
    while (b.board()->storing()) {
      QElapsedTimer one;
      one.start();
      b.frame();
      longestFrame = std::max(longestFrame, ms(one));
    }
    const double total = ms(clock);
    state.SetIterationTime(total / 1000);
    stored += total;
    longest = std::max(longest, longestFrame);
  }
  const double n = double(state.iterations());
  state.counters["stored_ms"] = stored / n;
  state.counters["longest_frame_ms"] = longest;
  figures["add: 12 MP photo stored as 1148x1148 JPEG (ms)"] = stored / n;
  figures["add: longest frame meanwhile (ms)"] = longest;
}

// One picture's share of the work: decoded and resampled on one thread.
void board_one_picture_600(benchmark::State& state) {
  const QString file = board().storedPicture(0);
  double total = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    benchmark::DoNotOptimize(classroomObjs::LoadNewSprite(file));
    total += ms(clock);
  }
  figures["board: one picture decoded and resampled, one thread (ms)"] = total / double(state.iterations());
}

BENCHMARK(board_first_frame_and_pictures_98)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(board_add_from_12mp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(board_one_picture_600)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace facets

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
  // The app's log lines are not what this measures.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QGuiApplication app(argc, argv);
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  facets::background::setMaxThreads(facets::kCores);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    facets::Board board;
    facets::theBoard = &board;
    benchmark::RunSpecifiedBenchmarks();
    facets::theBoard = nullptr;
  }
  benchmark::Shutdown();
  std::printf("\nOn %d threads of work:\n", facets::kCores);
  for (const auto& [label, value] : facets::figures) std::printf("  %-52s %8.1f\n", label.c_str(), value);
  return 0;
}
