// The cost of a stopwatch reading against a bare clock query, the three QuickSort forms
// against std::sort on the same sequences of 16000 random values, and the growth of QSREK1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/alternating.h"
#include "bench/ratios.h"
#include "platform/native/system_clock.h"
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
constexpr std::size_t kPool = 16;

// Different sequences sorted in turn: one sequence sorted over and over lets the branch
// predictor learn its comparisons, and a sort of a few thousand numbers then times that.
using Pool = std::vector<partbench::TEGESZEK>;

std::shared_ptr<const Pool> random_pool() {
  auto pool = std::make_shared<Pool>(kPool);
  platform::Random random;
  random.seed(20261220);
  for (partbench::TEGESZEK& values : *pool) {
    for (long i = 1; i <= kValues; ++i) values[i] = static_cast<std::uint16_t>(random.below(partbench::MAXN));
  }
  return pool;
}

// Each sort starts from a fresh copy of the next sequence of the pool, as in the program;
// only the numbers sorted are copied, so a short sort is not outweighed by the copy.
bench::Work quicksort(void (*sort)(partbench::Sorting&, std::uint16_t, std::uint16_t), std::shared_ptr<const Pool> pool,
                      std::uint16_t length) {
  auto sorting = std::make_shared<partbench::Sorting>();
  auto turn = std::make_shared<std::size_t>(0);
  return [sort, pool, length, sorting, turn] {
    const partbench::TEGESZEK& values = (*pool)[(*turn)++ % kPool];
    std::copy_n(&values[1], length, &sorting->R[1]);
    sort(*sorting, 1, length);
    benchmark::DoNotOptimize(sorting->R);
  };
}

bench::Work std_sort(const std::shared_ptr<const Pool>& pool) {
  using Values = std::array<std::uint16_t, kValues>;
  auto sources = std::make_shared<std::vector<Values>>();
  for (const partbench::TEGESZEK& values : *pool) {
    Values& source = sources->emplace_back();
    std::copy_n(&values[1], kValues, source.begin());
  }
  auto work = std::make_shared<Values>();
  auto turn = std::make_shared<std::size_t>(0);
  return [sources, work, turn] {
    *work = (*sources)[(*turn)++ % kPool];
    std::sort(work->begin(), work->end());
    benchmark::DoNotOptimize(*work);
  };
}

double n_log2_n(double n) { return n * std::log2(n); }

const bool registered = [] {
  bench::register_alternated({"BM_clock_gettime_realtime", "BM_ELTELTSZMP"},
                             {clock_gettime_readings(), stopwatch_readings()});
  const auto pool = random_pool();
  bench::register_alternated({"BM_std_sort", "BM_QSREK1", "BM_QSREK2", "BM_QSITE"},
                             {std_sort(pool), quicksort(partbench::QSREK1, pool, kValues),
                              quicksort(partbench::QSREK2, pool, kValues), quicksort(partbench::QSITE, pool, kValues)});
  // Time per n log2 n: the same at every length where the cost grows as n log n.
  bench::register_alternated({"BM_QSREK1_per_n_log2_n/1000", "BM_QSREK1_per_n_log2_n/16000"},
                             {quicksort(partbench::QSREK1, pool, 1000), quicksort(partbench::QSREK1, pool, 16000)},
                             {n_log2_n(1000), n_log2_n(16000)});
  return true;
}();

// The precise query waits on the time-stamp counter, whose latency other work on the machine
// leaves alone, while the coarse reading is a few instructions that a busy sibling core slows:
// the ratio is about 0.22 on a quiet machine and 0.33 to 0.37 beside a build. A time-zone
// lookup per reading (about 60) or a precise query (1 and more) still fails at once.
const bench::RegisterRatio clock_ratio("BM_ELTELTSZMP", "BM_clock_gettime_realtime", 0.0, 0.5);
const bench::RegisterRatio qs1_ratio("BM_QSREK1", "BM_std_sort", 0.0, 1.5);
const bench::RegisterRatio qs2_ratio("BM_QSREK2", "BM_std_sort", 0.0, 1.5);
const bench::RegisterRatio qsi_ratio("BM_QSITE", "BM_std_sort", 0.0, 1.5);
const bench::RegisterRatio growth_ratio("BM_QSREK1_per_n_log2_n/16000", "BM_QSREK1_per_n_log2_n/1000", 0.75, 1.33);

}  // namespace
