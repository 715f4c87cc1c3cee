#include "timing/fibbench.h"

#include "platform/cp852.h"
#include "platform/language.h"
#include "toolkit/beolvas.h"
#include "toolkit/timing_loop.h"
#include "toolkit/ujlap.h"

namespace fibbench {
namespace {

constexpr platform::Cp852Literal kTitle = "Fibonacci idők";
constexpr platform::Cp852Literal kHeader = "   N |  Fib(N) |  hívDb  |  Rek-idő  |  Ite-idő";

tables::Chart chart() {
  return {.title = std::string(platform::tr_utf8(kTitle.utf8())),
          .x_label = std::string(platform::tr_utf8("N: a Fibonacci-szám sorszáma")),
          .x_name = "N",
          .forms = {{.name = "FIBREK", .growth = std::string(platform::tr_utf8("2·F(N + 1) − 1 hívás"))},
                    {.name = "FIBITE", .growth = std::string(platform::tr_utf8("N − 1 ciklus"))}}};
}

// Bars in columns 6, 16, 26 and 38, under those of the header.
const tables::RowLayout kRowLayout = {{4, 6, 7}, 2, "  | "};

// The passes of FIBITE's loop.
double loops(std::uint16_t n) { return n < 2 ? 0 : n - 1; }

}  // namespace

template <class Form>
double Fibbench::time_form(Form form) {
  return toolkit::time_form(stopwatch_, 100, FIB, form, K).hundredths_per_run;
}

Fibbench::Fibbench(platform::Machine& machine)
    : m_(machine), stopwatch_(machine.clock), files_(machine, platform::tr_utf8(kHeader.utf8()), chart()) {}

int Fibbench::run() {
  platform::Console& con = m_.console;
  toolkit::UJLAP_plain(con, platform::tr(kTitle));
  toolkit::BEOLVAS_unsigned(con, " N [0..30]:", N, 0, 30);
  con.write("\r\n");
  con.writeln(platform::tr(kHeader));
  con.writeln(" ----+---------+---------+-----------+-----------");
  for (K = 0; K <= N; ++K) {
    toolkit::measure_unstopped(stopwatch_, [&] {
      E1 = time_form([&](std::uint16_t k) {
        HIVDB = 0;
        return FIBREK(HIVDB, k);
      });
      E2 = time_form([](std::uint16_t k) { return FIBITE(k); });
    });
    const tables::TimingRow row({K, FIB, HIVDB}, {E1, E2});
    // The file first: a row the user has seen is in the file, also after a Ctrl-C.
    files_.add_row(row, {static_cast<double>(HIVDB), loops(K)});
    row.write(con, kRowLayout);
  }
  con.writeln();
  files_.finish();
  con.read_key();
  return 0;
}

int run(platform::Machine& machine) {
  Fibbench program(machine);
  return program.run();
}

}  // namespace fibbench
