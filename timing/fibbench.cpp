/*
 * Times a recursive and an iterative Fibonacci routine for K = 0..N and adds one table row per K.
 * run gives table_ two callbacks, one asking for N and one producing the rows. K, FIB and HIVDB
 * are members, so run sets the row through K, and the timed forms leave their result and call
 * count for add_row to pass on.
 */
#include "timing/fibbench.h"

#include "platform/cp852.h"
#include "platform/language.h"
#include "toolkit/beolvas.h"
#include "toolkit/timing_loop.h"

namespace fibbench {
namespace {

// Bars in columns 6, 16, 26 and 38, under those of the header.
const tables::RowLayout kRowLayout = {{4, 6, 7}, 2, "  | "};

constexpr platform::Cp852Literal kTitle = "Fibonacci idők";
constexpr platform::Cp852Literal kHeader = "   N |  Fib(N) |  hívDb  |  Rek-idő  |  Ite-idő";
const tables::TableLook kLook = {kTitle, kHeader, " ----+---------+---------+-----------+-----------", kRowLayout};

tables::Chart chart() {
  return {.x_label = std::string(platform::tr_utf8("N: a Fibonacci-szám sorszáma")),
          .forms = {{.name = "FIBREK", .growth = std::string(platform::tr_utf8("2·F(N + 1) − 1 hívás"))},
                    {.name = "FIBITE", .growth = std::string(platform::tr_utf8("N − 1 ciklus"))}}};
}

// The passes of FIBITE's loop.
double loops(std::uint16_t n) { return n < 2 ? 0 : n - 1; }

}  // namespace

template <class Form>
double Fibbench::time_form(Form form) {
  // Runs for at least 100 hundredths, so 400 runs in that time give 0.25 per run.
  return toolkit::time_form(stopwatch_, 100, FIB, form, K).hundredths_per_run;
}

Fibbench::Fibbench(platform::Machine& machine)
    : m_(machine), stopwatch_(machine.clock), table_(machine, kLook, chart()) {}

void Fibbench::add_row() {
  toolkit::measure_unstopped(stopwatch_, [&] {
    E1 = time_form([&](std::uint16_t k) {
      // Reset in every run, so the count left is that of one computation: 15 for K = 5, not the
      // sum over all runs.
      HIVDB = 0;
      return FIBREK(HIVDB, k);
    });
    E2 = time_form([](std::uint16_t k) { return FIBITE(k); });
  });
  table_.add_row(tables::TimingRow({K, FIB, HIVDB}, {E1, E2}), {static_cast<double>(HIVDB), loops(K)});
}

int Fibbench::run() {
  const auto ask = [&] { toolkit::BEOLVAS_unsigned(m_.console, " N [0..30]:", N, 0, 30); };
  return table_.run(ask, [&] {
    for (K = 0; K <= N; ++K) add_row();
  });
}

int run(platform::Machine& machine) {
  Fibbench program(machine);
  return program.run();
}

}  // namespace fibbench
