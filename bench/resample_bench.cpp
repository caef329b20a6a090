// Centre crop and bilinear resampling: the step-by-step reference against the
// fast resampler, on the two sizes the app uses (a stored 1148x1148 item
// picture shown at 600x600, and a 12-megapixel photo stored at 1148x1148).
// Prints oracle/fast time ratios after the runs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../tests/support/resample_oracle.h"
#include "core/pure/resample.h"
#include "platform/background.h"

namespace {

using facets::Picture;
using facets::ResampleKernel;
using facets::ResampleOptions;

// Noise from a fixed linear congruential sequence.
Picture noisePicture(int width, int height) {
  Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  std::uint32_t state = 12345;
  for (std::uint8_t& value : picture.rgba) {
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits modulo 2^32 repeat soon: with an odd multiplier
    // and an odd increment the lowest one merely alternates.
    value = std::uint8_t(state >> 24);
  }
  return picture;
}

struct Size {
  const char* name;
  int sourceWidth, sourceHeight, target;
};
// The names end up in the benchmark names and again in main's lookups; target is the side of a
// square.
constexpr Size kSizes[] = {{"600", 1148, 1148, 600}, {"1148", 4032, 3024, 1148}};

struct Variant {
  const char* name;
  bool oracle;
  ResampleOptions options;
};
const Variant kVariants[] = {
    {"oracle", true, {}},
    {"fast", false, {}},
    {"fast1t", false, {1, ResampleKernel::best}},
    {"fast1t_sse2", false, {1, ResampleKernel::sse2}},
    {"fast1t_scalar", false, {1, ResampleKernel::scalar}},
};

void registerAll() {
  for (const Size& size : kSizes) {
    for (const Variant& variant : kVariants) {
      const std::string name = std::string("resample_") + variant.name + "_" + size.name;
      // The body runs later, from RunSpecifiedBenchmarks, so it takes its own copies of size and
      // variant.
      benchmark::RegisterBenchmark(name.c_str(), [size, variant](benchmark::State& state) {
        // Made outside the timed loop, so that filling the nearly 49 million bytes of the large
        // source is not measured.
        const Picture source = noisePicture(size.sourceWidth, size.sourceHeight);
        ResampleOptions options = variant.options;
        options.cores = facets::background::usableCores();
        for (auto _ : state) {
          Picture target = variant.oracle
                               ? facets::oracle::resampleAndCrop(source, size.target, size.target)
                               : facets::resampleAndCrop(source, size.target, size.target,
                                                         options);
          benchmark::DoNotOptimize(target.rgba.data());
        }
        // Items are output pixels, 360000 an iteration for a 600 target; the product starts from
        // the 64-bit iteration count, so it is not computed in int.
        state.SetItemsProcessed(state.iterations() * size.target * size.target);
      })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->ComputeStatistics("min", [](const std::vector<double>& times) {
            return *std::min_element(times.begin(), times.end());
          });
    }
  }
}

// Keeps the fastest wall time of each benchmark by name, over repetitions
// (--benchmark_repetitions) when there are several.
class TimeKeeper : public benchmark::ConsoleReporter {
 public:
  TimeKeeper() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The other aggregates are not times to compare: a standard deviation would usually lie
      // below the real times and win. The minimum counts as well, since with only aggregates
      // reported no single repetition arrives here.
      const bool fastest = run.run_type == Run::RT_Iteration ||
                           (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min");
      if (run.error_occurred || !fastest) continue;
      const double time = run.GetAdjustedRealTime();
      // The function name lacks suffixes such as /real_time, so it equals the registered name main
      // looks up. emplace leaves an existing entry alone, and the next line lowers it.
      auto [it, added] = times_.emplace(run.run_name.function_name, time);
      if (!added && time < it->second) it->second = time;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints nothing when either benchmark did not run, for instance under --benchmark_filter. With
  // 30 ms for the oracle and 5 ms for the fast one the line ends in 6.0x.
  void printRatio(const std::string& label, const std::string& oracle,
                  const std::string& fast) const {
    const auto o = times_.find(oracle), f = times_.find(fast);
    if (o == times_.end() || f == times_.end() || f->second <= 0) return;
    std::printf("ratio %s: %.1fx\n", label.c_str(), o->second / f->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  // Takes the library's own flags out of argv, so whatever is left afterwards is unrecognised and
  // ends the program.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TimeKeeper reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const Size& size : kSizes) {
    const std::string suffix = std::string("_") + size.name;
    reporter.printRatio(size.name, "resample_oracle" + suffix, "resample_fast" + suffix);
    reporter.printRatio(std::string(size.name) + " one thread", "resample_oracle" + suffix,
                        "resample_fast1t" + suffix);
  }
  return 0;
}
