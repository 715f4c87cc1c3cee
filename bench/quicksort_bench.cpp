// The cost of a stopwatch reading against a bare clock query, and the three QuickSort forms
// against std::sort on the same 16000 random values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>

#include "bench/alternating.h"
#include "bench/ratios.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "timing/quicksort.h"
#include "toolkit/stopwatch.h"

namespace {

constexpr int kReadings = 1000;  // a batch call's work is many readings, so calling it costs nothing

bench::Work clock_gettime_readings() {
  return [] {
    timespec ts{};
    for (int i = 0; i < kReadings; ++i) {
      clock_gettime(CLOCK_REALTIME, &ts);
      benchmark::DoNotOptimize(ts);
    }
  };
}

bench::Work stopwatch_readings() {
  auto clock = std::make_shared<platform::SystemClock>();
  auto stopwatch = std::make_shared<toolkit::Stopwatch>(*clock);
  stopwatch->MERESINDULJ();
  return [clock, stopwatch] {
    for (int i = 0; i < kReadings; ++i) benchmark::DoNotOptimize(stopwatch->ELTELTSZMP());
  };
}

constexpr int kValues = partbench::MAXN;

std::shared_ptr<const partbench::TEGESZEK> random_values() {
  auto values = std::make_shared<partbench::TEGESZEK>();
  platform::Random random;
  random.seed(20261220);
  for (long i = 1; i <= kValues; ++i) (*values)[i] = static_cast<std::uint16_t>(random.below(partbench::MAXN));
  return values;
}

// Each sort starts from a fresh copy of the values, as in the program.
bench::Work quicksort(void (*sort)(partbench::Sorting&, std::uint16_t, std::uint16_t),
                      std::shared_ptr<const partbench::TEGESZEK> values) {
  auto sorting = std::make_shared<partbench::Sorting>();
  return [sort, values, sorting] {
    sorting->R = *values;
    sort(*sorting, 1, kValues);
    benchmark::DoNotOptimize(sorting->R);
  };
}

bench::Work std_sort(const std::shared_ptr<const partbench::TEGESZEK>& values) {
  auto source = std::make_shared<std::array<std::uint16_t, kValues>>();
  for (long i = 1; i <= kValues; ++i) (*source)[static_cast<std::size_t>(i - 1)] = (*values)[i];
  auto work = std::make_shared<std::array<std::uint16_t, kValues>>();
  return [source, work] {
    *work = *source;
    std::sort(work->begin(), work->end());
    benchmark::DoNotOptimize(*work);
  };
}

const bool registered = [] {
  bench::register_alternated({"BM_clock_gettime_realtime", "BM_ELTELTSZMP"},
                             {clock_gettime_readings(), stopwatch_readings()});
  const auto values = random_values();
  bench::register_alternated({"BM_std_sort", "BM_QSREK1", "BM_QSREK2", "BM_QSITE"},
                             {std_sort(values), quicksort(partbench::QSREK1, values),
                              quicksort(partbench::QSREK2, values), quicksort(partbench::QSITE, values)});
  return true;
}();

const bench::RegisterRatio clock_ratio("BM_ELTELTSZMP", "BM_clock_gettime_realtime", 0.0, 1.5);
const bench::RegisterRatio qs1_ratio("BM_QSREK1", "BM_std_sort", 0.0, 1.5);
const bench::RegisterRatio qs2_ratio("BM_QSREK2", "BM_std_sort", 0.0, 1.5);
const bench::RegisterRatio qsi_ratio("BM_QSITE", "BM_std_sort", 0.0, 1.5);

}  // namespace
