// The recursive forms of the Fibonacci and binomial tables: their time must grow as their
// call count does, which holds only while every recursion step stays a real call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/ratios.h"
#include "timing/binomial.h"
#include "timing/fibonacci.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Time of one run within a batch of runs lasting at least 10 ms, so that short and long
// runs are alike exposed to interruptions.
template <class Run>
Seconds batch_time(const Run& run) {
  const Clock::time_point start = Clock::now();
  int runs = 0;
  Seconds batch{};
  do {
    run();
    ++runs;
    batch = Clock::now() - start;
  } while (batch < std::chrono::milliseconds(10));
  return batch / runs;
}

struct Growth {
  double smaller, larger;  // seconds per run
};

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The median batch of each of two runs, alternated over the same two seconds. A shared
// machine runs faster and slower by turns; alternating gives both runs the same mix of
// speeds, and the median leaves out batches that other work interrupted.
template <class Smaller, class Larger>
Growth alternately(const Smaller& smaller, const Larger& larger) {
  std::vector<double> smaller_times, larger_times;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
  while (Clock::now() < end) {
    smaller_times.push_back(batch_time(smaller).count());
    larger_times.push_back(batch_time(larger).count());
  }
  return {median(smaller_times), median(larger_times)};
}

auto fibrek(std::uint16_t n) {
  return [n] {
    std::int32_t calls = 0;
    std::uint16_t k = n;
    benchmark::DoNotOptimize(k);
    benchmark::DoNotOptimize(fibbench::FIBREK(calls, k));
  };
}

auto binomrek1(std::int16_t n, std::int16_t k) {
  return [n, k] {
    choosebench::Calls calls;
    std::int16_t n_arg = n, k_arg = k;
    benchmark::DoNotOptimize(n_arg);
    benchmark::DoNotOptimize(k_arg);
    benchmark::DoNotOptimize(choosebench::BINOMREK1(calls, n_arg, k_arg));
  };
}

// Measured once, when the first benchmark of the pair runs.
const Growth& fib_growth() {
  static const Growth growth = alternately(fibrek(25), fibrek(30));
  return growth;
}
const Growth& binom_growth() {
  static const Growth growth = alternately(binomrek1(20, 10), binomrek1(24, 12));
  return growth;
}

// A benchmark that reports one of the times measured alternately.
void report(const std::string& name, double (*seconds)()) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [seconds](benchmark::State& state) {
                                 for (auto _ : state) state.SetIterationTime(seconds());
                               })
      ->Iterations(1)
      ->UseManualTime();
}

const bool registered = [] {
  report("BM_FIBREK/25", [] { return fib_growth().smaller; });
  report("BM_FIBREK/30", [] { return fib_growth().larger; });
  report("BM_BINOMREK1/20/10", [] { return binom_growth().smaller; });
  report("BM_BINOMREK1/24/12", [] { return binom_growth().larger; });
  return true;
}();

// The names as the library prints them.
const std::string kSuffix = "/iterations:1/manual_time";

// Calls of one evaluation: 2 * F(31) - 1 over 2 * F(26) - 1, and 2 * C(24, 12) - 1 over
// 2 * C(20, 10) - 1.
constexpr double kFibCalls = (2.0 * 1346269 - 1) / (2.0 * 121393 - 1);
constexpr double kBinomCalls = (2.0 * 2704156 - 1) / (2.0 * 184756 - 1);

const bench::RegisterRatio fib_ratio("BM_FIBREK/30" + kSuffix, "BM_FIBREK/25" + kSuffix, 0.8 * kFibCalls,
                                     1.2 * kFibCalls);
const bench::RegisterRatio binom_ratio("BM_BINOMREK1/24/12" + kSuffix, "BM_BINOMREK1/20/10" + kSuffix,
                                       0.8 * kBinomCalls, 1.2 * kBinomCalls);

}  // namespace
