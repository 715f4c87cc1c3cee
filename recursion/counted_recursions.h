#pragma once
// The value-returning recursions of the recursion tracer, each counting its calls and the
// deepest nesting it reaches.
#include <cstdint>

namespace rectrace {

// Every recursive routine counts itself in here on entry and leaves on its way out.
struct Calls {
  // 32 bits: the largest count within the input bounds, 2^21 - 1 for HANOI(20), is exact.
  std::uint32_t HIVASSZAM = 0;
  std::uint16_t MELYSEG = 0;
  std::uint16_t MAXMELYSEG = 0;

  void reset() { *this = Calls{}; }
  void enter() {
    ++HIVASSZAM;
    ++MELYSEG;
    if (MELYSEG > MAXMELYSEG) MAXMELYSEG = MELYSEG;
  }
  void leave() { --MELYSEG; }
};

std::uint64_t FAKT(Calls& calls, std::uint16_t n);
// FIBO(0) = 0, FIBO(1) = 1.
std::uint64_t FIBO(Calls& calls, std::uint16_t n);
// C(n, k) by the sum rule C(n - 1, k) + C(n - 1, k - 1).
std::uint64_t BINOMP(Calls& calls, std::uint16_t n, std::uint16_t k);
// C(n, k) by the product rule C(n, k - 1) * (n - k + 1) / k.
std::uint64_t BINOMS(Calls& calls, std::uint16_t n, std::uint16_t k);

}  // namespace rectrace
