// The item board with 98 pictures of the student's own (1148x1148 JPEGs):
// the first frame after the screen load (also the first visit of the run),
// the pictures of the first page after the load, of a page after turning to
// it in the grid and of an item opened in the single view, the longest frame
// meanwhile, and the memory of the board over an empty one; and adding an
// item from a 12-megapixel photo. The real layouts run offscreen with the
// app's screen table. The figures come on all the machine's cores, then
// again on two (the program runs itself once more, bound to the first two
// cores it may use).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <malloc.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/types.h"
#include "quiet_services.h"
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
constexpr qint64 kFrameNs = 1000000000 / 60;
// The option the program gives itself for the run on two cores.
constexpr const char* kTwoCores = "--on-two-cores";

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

  // The card menu, then a card that holds the 98 items alone (or none).
  void fromTheCardMenu(bool withItems = true) {
    load(QStringLiteral("myvocabulary"));
    frame();
    appState().DB_Array =
        nlohmann::json::array({{{"title", "Mine"}, {"foto", "toys"}, {"card", nlohmann::json::array()}}});
    appState().id_list = 0;
    appState().PlayerCards_Array = withItems ? savedItems_ : std::string();
  }
  ~Board() {
    stage_.reset();
    background::waitForIdle(-1);
  }

  void load(const QString& screen = QStringLiteral("classroomObjects")) {
    stage_->load(screen);
    stage_->applyPendingLoad();
  }
  // One frame of the app: its behaviours and tasks, the events, a render
  // (waited for, as the window's render loop draws it: grabbing the window
  // would copy it besides), then the rest of a sixtieth of a second in the
  // event loop, as the app's frame clock spends it.
  void frame() {
    QElapsedTimer clock;
    clock.start();
    stage_->frame(1.0 / 60);
    // The render that the window's update request would start, at once
    // (the platform's own request waits for the next display refresh).
    window_.update();
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &draw);
    if (const qint64 left = kFrameNs - clock.nsecsElapsed(); left > 0) {
      QEventLoop rest;
      QTimer::singleShot(int(std::max<qint64>(1, left / 1000000)), Qt::PreciseTimer, &rest, &QEventLoop::quit);
      rest.exec();
    }
  }
  classroomObjs* board() const { return stage_->current()->component<classroomObjs>(); }
  const QString& twelveMegapixels() const { return twelveMegapixels_; }
  QString storedPicture(int k) const { return dir_.filePath(QStringLiteral("userImg_bench%1.jpg").arg(k)); }
  bench::NoPicker& picker() { return services_.picker; }

 private:
  QTemporaryDir dir_;
  bench::QuietServices services_{dir_.path()};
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

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Resident memory, in MiB, with what the allocator holds free given back.
double residentMiB() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Frames until `done()`; the time since `clock` started, and the longest
// frame meanwhile into `longest`.
template <class Done>
double framesUntil(Board& b, const QElapsedTimer& clock, Done done, double& longest) {
  for (int n = 0; n < 2000 && !done(); ++n) {
    QElapsedTimer one;
    one.start();
    b.frame();
    longest = std::max(longest, ms(one));
  }
  return ms(clock);
}

// One visit from the card menu: the first frame, the first page's
// pictures, pages of the grid turned to, items opened in the single view.
struct Visit {
  double firstFrame = 0, firstPage = 0, longestFrame = 0;
  std::vector<double> pageTurns, singleOpens;
};
Visit visit(Board& b) {
  Visit v;
  b.fromTheCardMenu();
  QElapsedTimer clock;
  clock.start();
  b.load();
  b.frame();
  v.firstFrame = ms(clock);
  classroomObjs* board = b.board();
  const auto onScreen = [board] { return board->picturesPendingOnScreen() == 0; };
  v.firstPage = framesUntil(b, clock, onScreen, v.longestFrame);
  // Let the neighbours come, as they would while the student looks.
  double unused = 0;
  framesUntil(b, clock, [board] { return board->picturesPending() == 0; }, unused);
  for (const int page : {1, 6, 13, 24, 23, 2}) {
    clock.restart();
    board->ScrollView2.setProperty("opening", page);
    v.pageTurns.push_back(framesUntil(b, clock, onScreen, v.longestFrame));
    framesUntil(b, clock, [board] { return board->picturesPending() == 0; }, unused);
  }
  for (const int item : {60, 98, 3}) {
    clock.restart();
    board->ChamaFoto(item);
    v.singleOpens.push_back(framesUntil(b, clock, onScreen, v.longestFrame));
    framesUntil(b, clock, [board] { return board->picturesPending() == 0; }, unused);
  }
  return v;
}

void board_98_pictures(benchmark::State& state) {
  Board& b = board();
  std::vector<double> first, firstPage, turns, opens;
  double longest = 0;
  for (auto _ : state) {
    const Visit v = visit(b);
    state.SetIterationTime(v.firstPage / 1000);
    first.push_back(v.firstFrame);
    firstPage.push_back(v.firstPage);
    turns.insert(turns.end(), v.pageTurns.begin(), v.pageTurns.end());
    opens.insert(opens.end(), v.singleOpens.begin(), v.singleOpens.end());
    longest = std::max(longest, v.longestFrame);
  }
  figures["board: first frame after the load, median (ms)"] = median(first);
  figures["board: first page's pictures after the load, median (ms)"] = median(firstPage);
  figures["board: a turned-to page's pictures, median (ms)"] = median(turns);
  figures["board: a turned-to page's pictures, slowest (ms)"] = *std::max_element(turns.begin(), turns.end());
  figures["board: an item opened in the single view, slowest (ms)"] = *std::max_element(opens.begin(), opens.end());
  figures["board: longest frame while pictures arrive (ms)"] = longest;
}

// The board of 98 over an empty board, once pictures of a few pages came.
void board_memory_98_over_empty(benchmark::State& state) {
  Board& b = board();
  double empty = 0, full = 0;
  for (auto _ : state) {
    b.fromTheCardMenu(false);
    b.load();
    for (int n = 0; n < 30; ++n) b.frame();
    empty = residentMiB();
    // The run's first visit of a board of items (the empty board came first).
    figures["board: first frame, first visit of the run (ms)"] = visit(b).firstFrame;
    // The grid in the middle of the board: the most pictures held at once.
    classroomObjs* board = b.board();
    board->click4View();
    board->ScrollView2.setProperty("opening", 12);
    double unused = 0;
    QElapsedTimer clock;
    clock.start();
    framesUntil(b, clock, [board] { return board->picturesPending() == 0; }, unused);
    for (int n = 0; n < 30; ++n) b.frame();
    full = residentMiB();
    figures["board: pictures held in the grid's middle"] = double(board->picturesHeld());
  }
  figures["board: memory of 98 own items over an empty board (MiB)"] = full - empty;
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

// Memory first, while the process has not held a full board yet.
BENCHMARK(board_memory_98_over_empty)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(board_98_pictures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(board_add_from_12mp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(board_one_picture_600)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace facets

namespace {

// Runs this program again bound to the first two of the cores it may use
// (0 and 1, unless started under taskset), with `kTwoCores`.
int runOnTwoCores(int argc, char** argv) {
  std::fflush(stdout);
  cpu_set_t allowed, two;
  CPU_ZERO(&two);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 1;
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
    if (!CPU_ISSET(cpu, &allowed)) continue;
    CPU_SET(cpu, &two);
    ++taken;
  }
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    if (sched_setaffinity(0, sizeof two, &two) != 0) _exit(1);
    std::vector<char*> args(argv, argv + argc);
    args.push_back(const_cast<char*>(facets::kTwoCores));
    args.push_back(nullptr);
    execv("/proc/self/exe", args.data());
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool twoCores = false;
  std::vector<char*> args;
  for (int k = 0; k < argc; ++k) {
    if (std::strcmp(argv[k], facets::kTwoCores) == 0) twoCores = true;
    else args.push_back(argv[k]);
  }
  int benchArgc = int(args.size());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_MEDIA_BACKEND", "gstreamer");
  // The app's log lines are not what this measures.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int status = 0;
  {
    QGuiApplication app(benchArgc, args.data());
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The pools as the app sizes them: by the cores this process may use.
    const int cores = facets::background::maxThreads();
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data())) return 1;
    {
      facets::Board board;
      facets::theBoard = &board;
      benchmark::RunSpecifiedBenchmarks();
      facets::theBoard = nullptr;
    }
    benchmark::Shutdown();
    std::printf("\nOn %s (%d threads of work):\n", twoCores ? "2 cores" : "all cores", cores);
    for (const auto& [label, value] : facets::figures) std::printf("  %-60s %8.1f\n", label.c_str(), value);
  }
  if (!twoCores) status = runOnTwoCores(argc, argv);
  return status;
}
