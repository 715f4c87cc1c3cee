#include "recursion/rectrace.h"

#include <string>

#include "platform/cp852.h"
#include "platform/language.h"
#include "recursion/hanoi.h"
#include "toolkit/beolvas.h"
#include "toolkit/szov.h"
#include "toolkit/text_attributes.h"
#include "toolkit/ujlap.h"

namespace rectrace {

using toolkit::SZOV_unsigned;

void Rectrace::EREDMENYKIIR(std::string_view label, bool shown, std::uint64_t value) {
  if (con_.where_x() != 1) con_.writeln();
  toolkit::high_intensity(con_);
  con_.write(label);
  if (shown) con_.write_uint(value, 8);
  con_.writeln();
  toolkit::normal_intensity(con_);
  con_.write(platform::tr("    hívásszám:"));
  con_.write_uint(calls.HIVASSZAM, 8);
  con_.write(platform::tr(", max.mélység:"));
  con_.write_uint(calls.MAXMELYSEG, 8);
  con_.writeln();
  con_.read_key();
}

void Rectrace::hanoi_stage() {
  NYOMKOVETES = N < 7;
  if (NYOMKOVETES) {
    con_.write("\r\n");
    con_.writeln(platform::tr_fill("Hanoi(%s) nyomkövetése:", {SZOV_unsigned(N)}));
  }
  HANOI(calls, NYOMKOVETES ? &con_ : nullptr, static_cast<std::uint8_t>(N), 0, 1, 2);
  EREDMENYKIIR("Hanoi(" + SZOV_unsigned(N) + "):", false, 0);
}

int Rectrace::run() {
  toolkit::UJLAP_plain(con_, platform::tr("Rekurziók"));
  calls.reset();
  toolkit::BEOLVAS_unsigned_with_bounds(con_, "N", N, 0, 20);
  std::uint64_t result = FAKT(calls, N);
  EREDMENYKIIR("Fakt(" + SZOV_unsigned(N) + "):", true, result);
  calls.reset();
  result = FIBO(calls, N);
  EREDMENYKIIR("Fibo(" + SZOV_unsigned(N) + "):", true, result);
  toolkit::BEOLVAS_unsigned_with_bounds(con_, "K", K, 0, N);
  const std::string arguments = SZOV_unsigned(N) + "," + SZOV_unsigned(K) + "):";
  calls.reset();
  result = BINOMP(calls, N, K);
  EREDMENYKIIR("BinomP(" + arguments, true, result);
  calls.reset();
  result = BINOMS(calls, N, K);
  EREDMENYKIIR("BinomS(" + arguments, true, result);
  calls.reset();
  hanoi_stage();
  return 0;
}

int run(platform::Machine& machine) {
  Rectrace program(machine);
  return program.run();
}

}  // namespace rectrace
