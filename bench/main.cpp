// Runs every benchmark as repeated samples, the repetitions of all benchmarks interleaved at
// random, then prints each registered ratio from the medians, with the spread of the
// ratios repetition by repetition and its bounds; the exit status is 1 when one does not hold.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sched.h>
#include <string>
#include <vector>

#include "bench/ratio_figures.h"
#include "bench/ratios.h"

namespace bench {

std::vector<Ratio>& ratios() {
  static std::vector<Ratio> all;
  return all;
}

namespace {

// Five samples of each benchmark, taken in random order among the others; the command line
// may say otherwise, as its flags come after these.
char kRepetitions[] = "--benchmark_repetitions=5";
char kInterleaving[] = "--benchmark_enable_random_interleaving=true";

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  // Keeps every repetition's time; the screen shows a repeated benchmark by its aggregates
  // (the file of --benchmark_out holds every repetition).
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        // Keyed by the name as registered, without the suffixes the library adds.
        std::vector<double>& times = times_[run.run_name.function_name];
        const auto k = static_cast<std::size_t>(std::max<std::int64_t>(run.repetition_index, 0));
        if (times.size() <= k) times.resize(k + 1);
        times[k] = run.GetAdjustedRealTime();
      }
      if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  bool print_ratios() const {
    bool all_hold = true;
    std::printf("\n%-62s %8s  %-17s  %s\n", "ratio", "median", "spread", "bounds");
    for (const Ratio& r : ratios()) {
      const auto figures = ratio_figures(times(r.numerator), times(r.denominator), r.low, r.high);
      if (!figures) continue;  // filtered out of this run
      all_hold = all_hold && figures->holds;
      const std::string name = r.numerator + " / " + r.denominator;
      std::printf("%-62s %8.3f  %8.3f-%-8.3f  [%.2f, %.2f] %s\n", name.c_str(), figures->median, figures->least,
                  figures->most, r.low, r.high, figures->holds ? "ok" : "FAILS");
    }
    return all_hold;
  }

 private:
  std::vector<double> times(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? std::vector<double>{} : found->second;
  }

  std::map<std::string, std::vector<double>> times_;
};

// On one core: a thread moved between cores in mid-measurement runs a clock reading at
// half its speed for a while, and the ratios would time the moves.
void stay_on_this_core() {
  const int core = sched_getcpu();
  cpu_set_t here;
  CPU_ZERO(&here);
  if (core >= 0) CPU_SET(core, &here);
  if (core < 0 || sched_setaffinity(0, sizeof here, &here) != 0) {
    std::perror("benchmarks: cannot stay on one core, the figures may move more");
  }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  bench::stay_on_this_core();
  std::vector<char*> args(argv, argv + argc);
  args.insert(args.begin() + 1, {bench::kRepetitions, bench::kInterleaving});
  auto count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.print_ratios() ? 0 : 1;
}
