/*
 * Times three QuickSort forms on random sequences, one table row for each length K * LEPES.
 * add_row fills the pool R0, then time_sort copies a pool sequence into sorting.R before each
 * sort, since sorting in place destroys the order. Those copies are timed together with the sorts,
 * so IDOSZAMITAS repeats them alone and subtracts their time.
 */
#include "timing/partbench.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/cp852.h"
#include "platform/language.h"
#include "platform/optimiser_barrier.h"
#include "toolkit/beolvas.h"
#include "toolkit/szov.h"
#include "toolkit/timing_loop.h"

namespace partbench {
namespace {

constexpr platform::Cp852Literal kTitle = "QuickSort idők";
constexpr platform::Cp852Literal kHeader = "             N  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő";
const tables::TableLook kLook = {kTitle, kHeader, tables::kKiirRule, tables::kKiirLayout};

tables::Chart chart() {
  tables::Chart chart{.x_label = std::string(platform::tr_utf8("N: a sorozat hossza"))};
  for (const char* form : {"QSREK1", "QSREK2", "QSITE"}) chart.forms.push_back({.name = form, .growth = "N·log₂N"});
  return chart;
}

}  // namespace

void Partbench::SOROZATOTGENERAL() {
  m_.random.seed(m_.clock.tick_ms());
  for (TEGESZEK& sequence : R0) {
    // Filled to the length of the last row, not the current one; N is at most 16, so the index
    // ends at 16 * 1000 = MAXN.
    for (long i = 1; i <= long{N} * LEPES; ++i) sequence[i] = static_cast<std::uint16_t>(m_.random.below(MAXN));
  }
}

void Partbench::restore(std::uint64_t repetition) { sorting.R = R0[repetition % kPoolSize]; }

// Out of line, as every timing loop (toolkit/timing_loop.h).
[[gnu::noinline]] double Partbench::IDOSZAMITAS(std::uint64_t sorts) {
  // Saved first, because the next measurement overwrites IDOTARTAM.
  const std::uint64_t IT = stopwatch_.IDOTARTAM;
  stopwatch_.MERESINDULJ();
  for (std::uint64_t J = 0; J < sorts; ++J) {
    restore(J);
    // Keeps the optimiser from dropping copies that the next pass overwrites unread.
    platform::clobber_memory(&sorting.R);
  }
  stopwatch_.MERESALLJ();
  // Restorations that happen to take longer than the sorts leave no negative time.
  const std::uint64_t sorting_only = IT > stopwatch_.IDOTARTAM ? IT - stopwatch_.IDOTARTAM : 0;
  // With 100 hundredths in all, 20 of them copying, 400 sorts give 80 / 400 = 0.2 each.
  return toolkit::per_run(sorting_only, sorts);
}

template <class Sort>
double Partbench::time_sort(Sort sort) {
  std::uint64_t repetition = 0;
  const std::uint64_t sorts = toolkit::time_runs(stopwatch_, 100, [&] {
    restore(repetition++);
    sort(static_cast<std::uint16_t>(K * LEPES));
    platform::clobber_memory(&sorting);
  });
  // Must directly follow time_runs, whose duration it reads from the stopwatch.
  return IDOSZAMITAS(sorts);
}

Partbench::Partbench(platform::Machine& machine)
    : m_(machine), stopwatch_(machine.clock), table_(machine, kLook, chart()) {}

void Partbench::add_row() {
  // Outside the repeated measurement, so a new attempt after a stop sorts the same pool.
  SOROZATOTGENERAL();
  toolkit::measure_unstopped(stopwatch_, [&] {
    E1 = time_sort([&](std::uint16_t last) {
      // Reset for each sort, so the row shows the calls of the last sort alone.
      sorting.HIVDB1 = 0;
      QSREK1(sorting, 1, last);
    });
    E2 = time_sort([&](std::uint16_t last) {
      sorting.HIVDB2 = 0;
      QSREK2(sorting, 1, last);
    });
    E3 = time_sort([&](std::uint16_t last) { QSITE(sorting, 1, last); });
  });
  const auto length = static_cast<std::int16_t>(K * LEPES);
  // The expected growth for the chart, about 9966 for 1000 numbers.
  const double n_log_n = length * std::log2(length);
  table_.add_row(tables::TimingRow({length, static_cast<std::uint32_t>(sorting.HIVDB1),
                                    static_cast<std::uint32_t>(sorting.HIVDB2)},
                                   {E1, E2, E3}),
                 {n_log_n, n_log_n, n_log_n});
}

int Partbench::run() {
  const auto ask = [&] {
    toolkit::BEOLVAS_signed(m_.console, " N [1.." + toolkit::SZOV_unsigned(MAXN / LEPES) + "]:", N, 1, MAXN / LEPES);
  };
  return table_.run(ask, [&] {
    for (K = 1; K <= N; ++K) add_row();
  });
}

int run(platform::Machine& machine) {
  // Seventeen sequences of 16000 numbers: keep them off the small stacks of tests.
  auto program = std::make_unique<Partbench>(machine);
  return program->run();
}

}  // namespace partbench
