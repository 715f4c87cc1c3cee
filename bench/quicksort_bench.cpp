// The three QuickSort forms against std::sort on the same sequences of 16000 random values,
// and the growth of QSREK1.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/alternating.h"
#include "bench/keep.h"
#include "bench/ratios.h"
#include "platform/random.h"
#include "timing/quicksort.h"

namespace {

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
    bench::keep(sorting->R);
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
    bench::keep(*work);
  };
}

double n_log2_n(double n) { return n * std::log2(n); }

const bool registered = [] {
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

const bench::RegisterRatio qs1_ratio("BM_QSREK1", "BM_std_sort", 0.0, 1.5);
const bench::RegisterRatio qs2_ratio("BM_QSREK2", "BM_std_sort", 0.0, 1.5);
const bench::RegisterRatio qsi_ratio("BM_QSITE", "BM_std_sort", 0.0, 1.5);
const bench::RegisterRatio growth_ratio("BM_QSREK1_per_n_log2_n/16000", "BM_QSREK1_per_n_log2_n/1000", 0.75, 1.33);

}  // namespace
