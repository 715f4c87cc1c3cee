#include "timing/choosebench.h"

#include "platform/cp852.h"
#include "platform/language.h"
#include "toolkit/beolvas.h"
#include "toolkit/szov.h"
#include "toolkit/timing_loop.h"

namespace choosebench {
namespace {

constexpr platform::Cp852Literal kTitle = "Binomiális együtthatók (N-alatt-a-K) számítási idői";
constexpr platform::Cp852Literal kHeader = "             K  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő";
const tables::TableLook kLook = {kTitle, kHeader, tables::kKiirRule, tables::kKiirLayout};

tables::Chart chart() {
  return {.x_label = "K",
          .forms = {{.name = "BINOMREK1", .growth = std::string(platform::tr_utf8("2·C(N, K) − 1 hívás"))},
                    {.name = "BINOMREK2", .growth = std::string(platform::tr_utf8("K + 1 hívás"))},
                    {.name = "BINOMITE", .growth = std::string(platform::tr_utf8("K ciklus"))}}};
}

}  // namespace

template <class Form>
double Choosebench::time_form(Form form) {
  return toolkit::time_form(stopwatch_, EDDIG, B, form, N, K).hundredths_per_run;
}

Choosebench::Choosebench(platform::Machine& machine)
    : m_(machine), stopwatch_(machine.clock), table_(machine, kLook, chart()) {}

void Choosebench::add_row() {
  toolkit::measure_unstopped(stopwatch_, [&] {
    E1 = time_form([&](std::int16_t n, std::int16_t k) {
      calls.HIVDB1 = 0;
      return BINOMREK1(calls, n, k);
    });
    E2 = time_form([&](std::int16_t n, std::int16_t k) {
      calls.HIVDB2 = 0;
      return BINOMREK2(calls, n, k);
    });
    E3 = time_form([](std::int16_t n, std::int16_t k) { return BINOMITE(n, k); });
  });
  table_.add_row(tables::TimingRow({K, calls.HIVDB1, calls.HIVDB2}, {E1, E2, E3}),
                 {static_cast<double>(calls.HIVDB1), static_cast<double>(calls.HIVDB2), static_cast<double>(K)});
}

int Choosebench::run() {
  const auto ask = [&] {
    toolkit::BEOLVAS_signed(m_.console, " N [1.." + toolkit::SZOV_unsigned(MAXN) + "]:", N, 1, MAXN);
    table_.chart().gloss = "N = " + std::to_string(N);
  };
  return table_.run(ask, [&] {
    for (K = 0; K <= N; ++K) add_row();
  });
}

int run(platform::Machine& machine) {
  Choosebench program(machine);
  return program.run();
}

}  // namespace choosebench
