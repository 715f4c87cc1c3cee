// Runs every benchmark as repeated samples, the repetitions of all benchmarks interleaved at
// random, then prints each registered ratio from the medians, with the spread of the
// ratios repetition by repetition and its bounds; the exit status is 1 when one does not hold.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <sched.h>
#include <string>
#include <utility>
#include <vector>

#include "bench/alternating.h"
#include "bench/ratio_table.h"

namespace bench {

void register_alternated(const std::vector<std::string>& names, std::vector<Work> works, std::vector<double> units,
                         std::function<void()> prepare) {
  // Measurement k of the works gives repetition k of every benchmark of the group, in
  // whatever order the repetitions run, so the ratios pair times taken together.
  struct Shared {
    std::vector<Work> works;
    std::function<void()> prepare;
    std::vector<std::deque<double>> pending;
  };
  units.resize(names.size(), 1.0);
  auto shared = std::make_shared<Shared>(Shared{std::move(works), std::move(prepare), {}});
  shared->pending.resize(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    benchmark::RegisterBenchmark(names[i].c_str(),
                                 [shared, i, unit = units[i]](benchmark::State& state) {
                                   std::deque<double>& mine = shared->pending[i];
                                   if (mine.empty()) {
                                     if (shared->prepare) std::exchange(shared->prepare, {})();
                                     const std::vector<double> seconds = alternately(shared->works);
                                     for (std::size_t j = 0; j < seconds.size(); ++j) {
                                       shared->pending[j].push_back(seconds[j]);
                                     }
                                   }
                                   const double seconds = mine.front();
                                   mine.pop_front();
                                   for (auto _ : state) state.SetIterationTime(seconds / unit);
                                 })
        ->Iterations(1)
        ->UseManualTime();
  }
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

  bool print_ratios() const { return print_ratio_table(times_); }

 private:
  Times times_;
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
