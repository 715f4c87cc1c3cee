// Runs every benchmark once, then prints each registered ratio with its bounds and
// whether it holds; the exit status is 1 when one does not.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sched.h>
#include <map>

#include "bench/ratios.h"

namespace bench {

std::vector<Ratio>& ratios() {
  static std::vector<Ratio> all;
  return all;
}

namespace {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Keyed by the name as registered, without the suffixes the library adds.
      if (run.run_type == Run::RT_Iteration) times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }

  bool print_ratios() const {
    bool all_hold = true;
    std::printf("\n%-62s %8s  %s\n", "ratio", "measured", "bounds");
    for (const Ratio& r : ratios()) {
      const auto n = times_.find(r.numerator);
      const auto d = times_.find(r.denominator);
      if (n == times_.end() || d == times_.end()) continue;  // filtered out of this run
      const double value = n->second / d->second;
      const bool holds = value >= r.low && value <= r.high;
      all_hold = all_hold && holds;
      const std::string name = r.numerator + " / " + r.denominator;
      std::printf("%-62s %8.3f  [%.2f, %.2f] %s\n", name.c_str(), value, r.low, r.high, holds ? "ok" : "FAILS");
    }
    return all_hold;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // On one core: a thread moved between cores in mid-measurement runs a clock reading at
  // half its speed for a while, and the ratios would time the moves.
  cpu_set_t here;
  CPU_ZERO(&here);
  CPU_SET(sched_getcpu(), &here);
  sched_setaffinity(0, sizeof here, &here);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.print_ratios() ? 0 : 1;
}
