#pragma once
// The value-returning recursions of the recursion tracer, each counting its calls and the
// deepest nesting it reaches.
#include <cstdint>

namespace rectrace {

class CallRecord;

// What one activation is called with: the recursion's own arguments, the others left 0.
struct Arguments {
  std::uint16_t n = 0;
  std::uint16_t k = 0;  // the binomials' second
  // Hanoi's pegs.
  std::uint8_t source = 0;
  std::uint8_t spare = 0;
  std::uint8_t target = 0;
};

// Every recursive routine counts itself in here on entry and leaves on its way out.
struct Calls {
  // 32 bits: the largest count within the input bounds, 2^21 - 1 for HANOI(20), is exact.
  std::uint32_t HIVASSZAM = 0;
  std::uint16_t MELYSEG = 0;
  std::uint16_t MAXMELYSEG = 0;
  // Where each call is also reported, if anywhere; unattached, it costs a test on entry and one
  // on the way out.
  CallRecord* record = nullptr;

  // The counters; the record stays attached.
  void reset() {
    HIVASSZAM = 0;
    MELYSEG = 0;
    MAXMELYSEG = 0;
  }
  void enter(Arguments arguments) {
    ++HIVASSZAM;
    ++MELYSEG;
    if (MELYSEG > MAXMELYSEG) MAXMELYSEG = MELYSEG;
    if (record != nullptr) report_start(arguments);
  }
  // `result`: what the activation returns, 0 for HANOI.
  void leave(std::uint64_t result) {
    if (record != nullptr) report_end(result);
    --MELYSEG;
  }

 private:
  void report_start(Arguments arguments);
  void report_end(std::uint64_t result);
};

std::uint64_t FAKT(Calls& calls, std::uint16_t n);
// FIBO(0) = 0, FIBO(1) = 1.
std::uint64_t FIBO(Calls& calls, std::uint16_t n);
// C(n, k) by the sum rule C(n - 1, k) + C(n - 1, k - 1).
std::uint64_t BINOMP(Calls& calls, std::uint16_t n, std::uint16_t k);
// C(n, k) by the product rule C(n, k - 1) * (n - k + 1) / k.
std::uint64_t BINOMS(Calls& calls, std::uint16_t n, std::uint16_t k);

}  // namespace rectrace
