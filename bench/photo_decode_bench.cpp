// A phone camera's full-resolution photo as the app reads it: a 108-megapixel
// JPEG (12000 x 9000, made at the start of the run, photo-like detail) and a
// 48-megapixel one (8000 x 6000), each checked by its header as a pick is,
// shown at 600 x 600 as the lesson's photo is, and stored as the 1148 x 1148
// JPEG of a new word; all on one thread, as one background job does it.
//
// Goals, checked after the runs (the exit status is 1 when one is missed): a
// 108-megapixel photo shown, or stored, in under a second each, its header
// read in under 10 ms, and the program's peak memory (the photos are made in
// a child process) under 100 MiB, where the whole photo's pixels would take
// 412 MiB and Qt refuses to decode more than 128 MiB at once.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../tests/support/phone_photo.h"
#include "core/pictures.h"

namespace {

using namespace facets;

struct Photo {
  const char* name;
  int width, height;
};
constexpr Photo kPhotos[] = {{"108mp", 12000, 9000}, {"48mp", 8000, 6000}};

QString photoPath(const QTemporaryDir& dir, const Photo& photo) {
  return dir.filePath(QStringLiteral("IMG_%1.jpg").arg(QLatin1String(photo.name)));
}

// Made in a child process, so that the pixels it takes count in its memory,
// not in this program's.
bool makePhotos(const QTemporaryDir& dir) {
  const pid_t child = fork();
  if (child == 0) {
    bool ok = true;
    for (const Photo& photo : kPhotos)
      ok = ok && testing::writePhonePhoto(photoPath(dir, photo), photo.width, photo.height, true, 6);
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void registerAll(const QTemporaryDir& dir) {
  for (const Photo& photo : kPhotos) {
    const QString path = photoPath(dir, photo);
    const std::string suffix = std::string("_") + photo.name;
    benchmark::RegisterBenchmark(("photo_header" + suffix).c_str(), [path](benchmark::State& state) {
      for (auto _ : state) {
        const auto header = pictures::header(path);
        if (!header) state.SkipWithError("not taken");
        benchmark::DoNotOptimize(header);
      }
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("photo_shown_600" + suffix).c_str(), [path](benchmark::State& state) {
      for (auto _ : state) {
        const auto shown = pictures::loadSquare(path, 600);
        if (!shown) state.SkipWithError("not decoded");
        benchmark::DoNotOptimize(shown);
      }
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("photo_stored_1148" + suffix).c_str(), [path](benchmark::State& state) {
      for (auto _ : state) {
        const auto stored = pictures::squareJpeg(path, 1148, 75);
        if (!stored) state.SkipWithError("not decoded");
        benchmark::DoNotOptimize(stored);
      }
    })->Unit(benchmark::kMillisecond)->UseRealTime();
  }
}

// Keeps the fastest wall time of each benchmark, in milliseconds.
class TimeKeeper : public benchmark::ConsoleReporter {
 public:
  TimeKeeper() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const double ms = run.GetAdjustedRealTime();
      auto [it, added] = times_.emplace(run.run_name.function_name, ms);
      if (!added) it->second = std::min(it->second, ms);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Prints the goal; false when it was missed or not measured.
  bool goal(const std::string& name, double underMs) const {
    const auto it = times_.find(name);
    const bool met = it != times_.end() && it->second < underMs;
    std::printf("goal %s under %.0f ms: %s (%.1f ms)\n", name.c_str(), underMs, met ? "met" : "MISSED",
                it == times_.end() ? -1.0 : it->second);
    return met;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  if (!dir.isValid() || !makePhotos(dir)) {  // before any thread starts
    std::fprintf(stderr, "the photos could not be made\n");
    return 1;
  }
  QCoreApplication app(argc, argv);
  registerAll(dir);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TimeKeeper reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  bool met = reporter.goal("photo_header_108mp", 10);
  met = reporter.goal("photo_shown_600_108mp", 1000) && met;
  met = reporter.goal("photo_stored_1148_108mp", 1000) && met;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double peakMiB = double(usage.ru_maxrss) / 1024;
  const bool small = peakMiB < 100;
  std::printf("goal peak memory under 100 MiB: %s (%.0f MiB)\n", small ? "met" : "MISSED", peakMiB);
  return met && small ? 0 : 1;
}
