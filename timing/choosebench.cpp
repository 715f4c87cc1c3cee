#include "timing/choosebench.h"

#include "platform/cp852.h"
#include "platform/language.h"
#include "toolkit/beolvas.h"
#include "toolkit/szov.h"
#include "toolkit/timing_loop.h"
#include "toolkit/ujlap.h"

namespace choosebench {
namespace {

constexpr platform::Cp852Literal kTitle = "Binomiális együtthatók (N-alatt-a-K) számítási idői";
constexpr platform::Cp852Literal kHeader = "             K  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő";

tables::Chart chart() {
  return {.title = std::string(platform::tr_utf8(kTitle.utf8())),
          .x_label = "K",
          .x_name = "K",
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
    : m_(machine), stopwatch_(machine.clock), files_(machine, platform::tr_utf8(kHeader.utf8()), chart()) {}

int Choosebench::run() {
  platform::Console& con = m_.console;
  toolkit::UJLAP_plain(con, platform::tr(kTitle));
  toolkit::BEOLVAS_signed(con, " N [1.." + toolkit::SZOV_unsigned(MAXN) + "]:", N, 1, MAXN);
  files_.chart().gloss = "N = " + std::to_string(N);
  con.write("\r\n");
  con.writeln(platform::tr(kHeader));
  con.writeln("         -------+---------+---------+-----------+-----------+-----------");
  for (K = 0; K <= N; ++K) {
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
    const tables::TimingRow row({K, calls.HIVDB1, calls.HIVDB2}, {E1, E2, E3});
    // The file first: a row the user has seen is in the file, also after a Ctrl-C.
    files_.add_row(row, {static_cast<double>(calls.HIVDB1), static_cast<double>(calls.HIVDB2), static_cast<double>(K)});
    row.write(con, tables::kKiirLayout);
  }
  con.writeln();
  files_.finish();
  con.read_key();
  return 0;
}

int run(platform::Machine& machine) {
  Choosebench program(machine);
  return program.run();
}

}  // namespace choosebench
