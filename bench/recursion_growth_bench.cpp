// The recursive forms of the Fibonacci and binomial tables: their time must grow as their
// call count does, which holds only while every recursion step stays a real call.
#include <cstdint>
#include <string>

#include "bench/alternating.h"
#include "bench/keep.h"
#include "bench/ratios.h"
#include "timing/binomial.h"
#include "timing/fibonacci.h"

namespace {

auto fibrek(std::uint16_t n) {
  return [n] {
    std::int32_t calls = 0;
    std::uint16_t k = n;
    bench::keep(k);
    bench::keep(fibbench::FIBREK(calls, k));
  };
}

auto binomrek1(std::int16_t n, std::int16_t k) {
  return [n, k] {
    choosebench::Calls calls;
    std::int16_t n_arg = n, k_arg = k;
    bench::keep(n_arg);
    bench::keep(k_arg);
    bench::keep(choosebench::BINOMREK1(calls, n_arg, k_arg));
  };
}

const bool registered = [] {
  bench::register_alternated({"BM_FIBREK/25", "BM_FIBREK/30"}, {fibrek(25), fibrek(30)});
  bench::register_alternated({"BM_BINOMREK1/20/10", "BM_BINOMREK1/24/12"}, {binomrek1(20, 10), binomrek1(24, 12)});
  return true;
}();

// Calls of one evaluation: 2 * F(31) - 1 over 2 * F(26) - 1, and 2 * C(24, 12) - 1 over
// 2 * C(20, 10) - 1.
constexpr double kFibCalls = (2.0 * 1346269 - 1) / (2.0 * 121393 - 1);
constexpr double kBinomCalls = (2.0 * 2704156 - 1) / (2.0 * 184756 - 1);

const bench::RegisterRatio fib_ratio("BM_FIBREK/30", "BM_FIBREK/25", 0.8 * kFibCalls, 1.2 * kFibCalls);
const bench::RegisterRatio binom_ratio("BM_BINOMREK1/24/12", "BM_BINOMREK1/20/10", 0.8 * kBinomCalls,
                                       1.2 * kBinomCalls);

}  // namespace
