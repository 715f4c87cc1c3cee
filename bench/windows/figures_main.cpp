// The benchmarks that hold nothing of Linux, measured without Google Benchmark (which Debian
// builds for Linux only): each group's works measured together five times (or --repetitions=N),
// the groups in a new random order each round, then every benchmark's median time and the
// ratios as the Linux benchmarks print them; the exit status is 1 when one does not hold.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <windows.h>

#include "bench/alternating.h"
#include "bench/ratio_figures.h"
#include "bench/ratio_table.h"

namespace bench {
namespace {

struct Group {
  std::vector<std::string> names;
  std::vector<Work> works;
  std::vector<double> units;
  std::function<void()> prepare;
};

std::vector<Group>& groups() {
  static std::vector<Group> all;
  return all;
}

int repetitions(int argc, char** argv) {
  constexpr std::string_view kOption = "--repetitions=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kOption)) return std::max(1, std::atoi(argument.substr(kOption.size()).data()));
  }
  return 5;
}

// On one core, as on Linux: a thread moved between cores in mid-measurement times the move.
void stay_on_this_core() {
  if (SetThreadAffinityMask(GetCurrentThread(), DWORD_PTR{1} << GetCurrentProcessorNumber()) == 0) {
    std::fprintf(stderr, "benchmark_figures: cannot stay on one core, the figures may move more\n");
  }
}

Times measure(int rounds) {
  Times times;
  std::vector<Group*> order;
  for (Group& group : groups()) order.push_back(&group);
  std::mt19937 random(20270104);
  for (int round = 0; round < rounds; ++round) {
    std::shuffle(order.begin(), order.end(), random);
    for (Group* group : order) {
      if (group->prepare) std::exchange(group->prepare, {})();
      const std::vector<double> seconds = alternately(group->works);
      for (std::size_t i = 0; i < seconds.size(); ++i) times[group->names[i]].push_back(seconds[i] / group->units[i]);
    }
  }
  return times;
}

}  // namespace

void register_alternated(const std::vector<std::string>& names, std::vector<Work> works, std::vector<double> units,
                         std::function<void()> prepare) {
  units.resize(names.size(), 1.0);
  groups().push_back({names, std::move(works), std::move(units), std::move(prepare)});
}

}  // namespace bench

int main(int argc, char** argv) {
  bench::stay_on_this_core();
  const bench::Times times = bench::measure(bench::repetitions(argc, argv));
  std::printf("%-40s %14s\n", "benchmark", "median ns");
  for (const auto& [name, seconds] : times) std::printf("%-40s %14.1f\n", name.c_str(), bench::median(seconds) * 1e9);
  return bench::print_ratio_table(times) ? 0 : 1;
}
