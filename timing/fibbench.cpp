#include "timing/fibbench.h"

#include "platform/cp852.h"
#include "toolkit/beolvas.h"
#include "toolkit/text_attributes.h"
#include "toolkit/timing_loop.h"
#include "toolkit/ujlap.h"

namespace fibbench {

using platform::to_cp852;

// Bars in columns 6, 16, 26 and 38, under those of the header.
void Fibbench::SORKIIR(std::int32_t row, std::int32_t value, double recursive, double iterative) {
  platform::Console& con = m_.console;
  if (con.where_x() != 1) con.writeln();
  toolkit::high_intensity(con);
  con.write_int(row, 4);
  con.write(" | ");
  con.write_int(value, 6);
  toolkit::normal_intensity(con);
  con.write("  | ");
  con.write_int(HIVDB, 7);
  for (double time : {recursive, iterative}) {
    con.write(" | ");
    con.write_fixed(100 * time, 9, 5);
  }
  con.writeln();
}

template <class Form>
double Fibbench::time_form(Form form) {
  return toolkit::time_form(stopwatch_, 100, FIB, form, K).hundredths_per_run;
}

int Fibbench::run() {
  platform::Console& con = m_.console;
  toolkit::plain::UJLAP(con, to_cp852("Fibonacci idők"));
  toolkit::unsigned_form::BEOLVAS(con, " N [0..30]:", N, 0, 30);
  con.write("\r\n");
  con.writeln(to_cp852("   N |  Fib(N) |  hívDb  |  Rek-idő  |  Ite-idő"));
  con.writeln(" ----+---------+---------+-----------+-----------");
  for (K = 0; K <= N; ++K) {
    E1 = time_form([&](std::uint16_t k) {
      HIVDB = 0;
      return FIBREK(HIVDB, k);
    });
    E2 = time_form(FIBITE);
    SORKIIR(K, FIB, E1, E2);
  }
  con.writeln();
  con.read_key();
  return 0;
}

int run(platform::Machine& machine) {
  Fibbench program(machine);
  return program.run();
}

}  // namespace fibbench
