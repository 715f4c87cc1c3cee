// The cost of a stopwatch reading, and the three QuickSort forms against std::sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>

#include "bench/ratios.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "timing/quicksort.h"
#include "toolkit/stopwatch.h"

namespace {

void BM_clock_gettime_realtime(benchmark::State& state) {
  timespec ts{};
  for (auto _ : state) {
    clock_gettime(CLOCK_REALTIME, &ts);
    benchmark::DoNotOptimize(ts);
  }
}
BENCHMARK(BM_clock_gettime_realtime);

void BM_ELTELTSZMP(benchmark::State& state) {
  platform::SystemClock clock;
  toolkit::Stopwatch stopwatch(clock);
  stopwatch.MERESINDULJ();
  for (auto _ : state) benchmark::DoNotOptimize(stopwatch.ELTELTSZMP());
}
BENCHMARK(BM_ELTELTSZMP);

constexpr int kValues = partbench::MAXN;

const partbench::TEGESZEK& random_values() {
  static const partbench::TEGESZEK values = [] {
    partbench::TEGESZEK v{};
    platform::Random random;
    random.seed(20261220);
    for (long i = 1; i <= kValues; ++i) v[i] = static_cast<std::uint16_t>(random.below(partbench::MAXN));
    return v;
  }();
  return values;
}

template <void (*Sort)(partbench::Sorting&, std::uint16_t, std::uint16_t)>
void BM_sort(benchmark::State& state) {
  auto sorting = std::make_unique<partbench::Sorting>();
  for (auto _ : state) {
    sorting->R = random_values();
    Sort(*sorting, 1, kValues);
    benchmark::DoNotOptimize(sorting->R);
  }
}
BENCHMARK(BM_sort<partbench::QSREK1>)->Name("BM_QSREK1");
BENCHMARK(BM_sort<partbench::QSREK2>)->Name("BM_QSREK2");
BENCHMARK(BM_sort<partbench::QSITE>)->Name("BM_QSITE");

void BM_std_sort(benchmark::State& state) {
  std::array<std::uint16_t, kValues> values{};
  for (auto _ : state) {
    for (long i = 1; i <= kValues; ++i) values[static_cast<std::size_t>(i - 1)] = random_values()[i];
    std::sort(values.begin(), values.end());
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_std_sort);

const bench::RegisterRatio clock_ratio("BM_ELTELTSZMP", "BM_clock_gettime_realtime", 0.0, 1.5);
const bench::RegisterRatio qs1_ratio("BM_QSREK1", "BM_std_sort", 0.0, 1.5);
const bench::RegisterRatio qs2_ratio("BM_QSREK2", "BM_std_sort", 0.0, 1.5);
const bench::RegisterRatio qsi_ratio("BM_QSITE", "BM_std_sort", 0.0, 1.5);

}  // namespace
