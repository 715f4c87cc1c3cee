#include "timing/choosebench.h"

#include "platform/cp852.h"
#include "tables/table_text.h"
#include "tables/timing_table_files.h"
#include "toolkit/beolvas.h"
#include "toolkit/file_options.h"
#include "toolkit/kiir.h"
#include "toolkit/szov.h"
#include "toolkit/timing_loop.h"
#include "toolkit/ujlap.h"

namespace choosebench {
namespace {

constexpr platform::Cp852Literal kTitle = "Binomiális együtthatók (N-alatt-a-K) számítási idői";
constexpr platform::Cp852Literal kHeader =
    "             K  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő";

tables::Chart chart() {
  return {std::string(kTitle.utf8()),
          "Computation times of the binomial coefficients C(N, K)",
          "K",
          "K",
          {},
          {{"BINOMREK1", "2·C(N, K) − 1 hívás / calls", {}},
           {"BINOMREK2", "K + 1 hívás / calls", {}},
           {"BINOMITE", "K ciklus / loops", {}}}};
}

}  // namespace

using platform::to_cp852;

template <class Form>
double Choosebench::time_form(Form form) {
  return toolkit::time_form(stopwatch_, EDDIG, B, form, N, K).hundredths_per_run;
}

int Choosebench::run() {
  const auto names = toolkit::file_options("Choosebench", {"--csv", "--svg"}, m_.arguments);
  if (!names) return toolkit::kUsageStatus;
  tables::TimingTableFiles files(m_.folder, (*names)[0], (*names)[1], kHeader.utf8(), chart());
  platform::Console& con = m_.console;
  toolkit::plain::UJLAP(con, to_cp852(kTitle));
  toolkit::signed_form::BEOLVAS(con, " N [1.." + toolkit::SZOV(MAXN) + "]:", N, 1, MAXN);
  files.chart().gloss += ", N = " + std::to_string(N);
  con.write("\r\n");
  con.writeln(to_cp852(kHeader));
  con.writeln("         -------+---------+---------+-----------+-----------+-----------");
  for (K = 0; K <= N; ++K) {
    E1 = time_form([&](std::int16_t n, std::int16_t k) {
      calls.HIVDB1 = 0;
      return BINOMREK1(calls, n, k);
    });
    E2 = time_form([&](std::int16_t n, std::int16_t k) {
      calls.HIVDB2 = 0;
      return BINOMREK2(calls, n, k);
    });
    E3 = time_form(BINOMITE);
    // The file first: a row the user has seen is in the file, also after a Ctrl-C.
    files.add_row(tables::KIIR_cells(K, calls.HIVDB1, calls.HIVDB2, E1, E2, E3), K,
                  {{100 * E1, static_cast<double>(calls.HIVDB1)},
                   {100 * E2, static_cast<double>(calls.HIVDB2)},
                   {100 * E3, static_cast<double>(K)}});
    toolkit::KIIR(con, K, calls.HIVDB1, calls.HIVDB2, E1, E2, E3);
  }
  con.writeln();
  files.finish();
  con.read_key();
  return 0;
}

int run(platform::Machine& machine) {
  Choosebench program(machine);
  return program.run();
}

}  // namespace choosebench
