// The measured forms timed alone in the browser, linked beside the edition's programs, for the
// growth checks the native benchmark makes and for the page's times against them: each call
// returns the milliseconds of one run, averaged over `runs` runs.
#include <cstdint>
#include <emscripten.h>
#include <vector>

#include "platform/optimiser_barrier.h"
#include "platform/random.h"
#include "platform/web/web_clock.h"
#include "timing/binomial.h"
#include "timing/fibonacci.h"
#include "timing/quicksort.h"
#include "toolkit/stopwatch.h"

namespace {

template <class Run>
double ms_per_run(int runs, Run&& run) {
  const double start = emscripten_get_now();
  for (int i = 0; i < runs; ++i) run();
  return (emscripten_get_now() - start) / runs;
}

// Different sequences sorted in turn, so the branch predictor cannot learn one of them.
constexpr std::size_t kPool = 16;
const std::vector<partbench::TEGESZEK>& pool() {
  static const std::vector<partbench::TEGESZEK> sequences = [] {
    std::vector<partbench::TEGESZEK> made(kPool);
    platform::Random random;
    random.seed(20261220);
    for (auto& values : made) {
      for (long i = 1; i <= partbench::MAXN; ++i) values[i] = static_cast<std::uint16_t>(random.below(partbench::MAXN));
    }
    return made;
  }();
  return sequences;
}

}  // namespace

extern "C" {

// Readings of the stopwatch inside a timing loop, as the programs make them.
EMSCRIPTEN_KEEPALIVE double bench_stopwatch(int readings) {
  static platform::WebClock clock;
  toolkit::Stopwatch stopwatch(clock);
  stopwatch.MERESINDULJ();
  return ms_per_run(readings, [&stopwatch] {
    std::uint32_t reading = stopwatch.ELTELTSZMP();
    platform::do_not_optimize(reading);
  });
}

EMSCRIPTEN_KEEPALIVE double bench_fibrek(int n, int runs) {
  return ms_per_run(runs, [n] {
    std::int32_t calls = 0;
    auto argument = static_cast<std::uint16_t>(n);
    platform::do_not_optimize(argument);
    std::int32_t result = fibbench::FIBREK(calls, argument);
    platform::do_not_optimize(result);
  });
}

EMSCRIPTEN_KEEPALIVE double bench_binomrek1(int n, int k, int runs) {
  return ms_per_run(runs, [n, k] {
    choosebench::Calls calls{};
    auto n_arg = static_cast<std::int16_t>(n), k_arg = static_cast<std::int16_t>(k);
    platform::do_not_optimize(n_arg);
    platform::do_not_optimize(k_arg);
    std::uint32_t result = choosebench::BINOMREK1(calls, n_arg, k_arg);
    platform::do_not_optimize(result);
  });
}

// Each sort starts from a fresh copy of the next sequence's first `length` numbers.
EMSCRIPTEN_KEEPALIVE double bench_qsrek1(int length, int runs) {
  static partbench::Sorting sorting;
  std::size_t turn = 0;
  return ms_per_run(runs, [length, &turn] {
    const auto& values = pool()[turn++ % kPool];
    for (long i = 1; i <= length; ++i) sorting.R[i] = values[i];
    partbench::QSREK1(sorting, 1, static_cast<std::uint16_t>(length));
    platform::clobber_memory(&sorting);
  });
}
}
