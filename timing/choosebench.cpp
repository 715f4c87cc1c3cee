#include "timing/choosebench.h"

#include "platform/cp852.h"
#include "toolkit/beolvas.h"
#include "toolkit/kiir.h"
#include "toolkit/szov.h"
#include "toolkit/timing_loop.h"
#include "toolkit/ujlap.h"

namespace choosebench {

using platform::to_cp852;

template <class Form>
double Choosebench::time_form(Form form) {
  return toolkit::time_form(stopwatch_, EDDIG, B, form, N, K).hundredths_per_run;
}

int Choosebench::run() {
  platform::Console& con = m_.console;
  toolkit::plain::UJLAP(con, to_cp852("Binomiális együtthatók (N-alatt-a-K) számítási idői"));
  toolkit::signed_form::BEOLVAS(con, " N [1.." + toolkit::SZOV(MAXN) + "]:", N, 1, MAXN);
  con.write("\r\n");
  con.writeln(to_cp852("             K  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő"));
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
    toolkit::KIIR(con, K, calls.HIVDB1, calls.HIVDB2, E1, E2, E3);
  }
  con.writeln();
  con.read_key();
  return 0;
}

int run(platform::Machine& machine) {
  Choosebench program(machine);
  return program.run();
}

}  // namespace choosebench
