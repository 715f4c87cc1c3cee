#pragma once
// The bodies of the QuickSort forms, for quicksort.cpp and for tests that partition through
// their own state's SZETVALOGAT. The timing loops see only the declarations, so the forms stay
// calls of their own there.
#include "platform/optimiser_barrier.h"
#include "platform/range_checked.h"
#include "timing/quicksort.h"

namespace partbench {

// noinline and the barrier after each recursive call keep every call a real one: no
// inlining of the recursion into itself and no call turned into a jump.
template <class State>
[[gnu::noinline]] void QSREK1(State& s, std::uint16_t E, std::uint16_t V) {
  ++s.HIVDB1;
  std::uint16_t K = 0;
  SZETVALOGAT(s, E, V, K);
  if (std::int32_t{K} - E > 1) {
    QSREK1(s, E, platform::narrow<std::uint16_t>(K - 1));
    platform::clobber_memory(&s);
  }
  if (std::int32_t{V} - K > 1) {
    QSREK1(s, platform::narrow<std::uint16_t>(K + 1), V);
    platform::clobber_memory(&s);
  }
}

template <class State>
[[gnu::noinline]] void QSREK2(State& s, std::uint16_t E, std::uint16_t V) {
  ++s.HIVDB2;
  do {
    std::uint16_t K = 0;
    SZETVALOGAT(s, E, V, K);
    if (std::int32_t{K} - E > 1) {
      QSREK2(s, E, platform::narrow<std::uint16_t>(K - 1));
      platform::clobber_memory(&s);
    }
    E = platform::narrow<std::uint16_t>(K + 1);
  } while (std::int32_t{V} - E > 0);
}

template <class State>
void QSITE(State& s, std::uint16_t E, std::uint16_t V) {
  struct Pair {
    std::uint16_t X, Y;
  };
  platform::RangeArray<Pair, 1, MAXN + 1> VEREM;
  std::uint16_t TETO = 0;
  auto URES = [&] { TETO = 0; };
  auto VEREMBE = [&](std::uint16_t X, std::uint16_t Y) {
    TETO = platform::narrow<std::uint16_t>(TETO + 1);
    VEREM[TETO] = Pair{X, Y};
  };
  auto VEREMBOL = [&](std::uint16_t& X, std::uint16_t& Y) {
    X = VEREM[TETO].X;
    Y = VEREM[TETO].Y;
    TETO = platform::narrow<std::uint16_t>(TETO - 1);
  };

  URES();
  VEREMBE(0, 0);  // the end marker
  do {
    do {
      std::uint16_t K = 0;
      SZETVALOGAT(s, E, V, K);
      if (std::int32_t{V} - K > 1) VEREMBE(platform::narrow<std::uint16_t>(K + 1), V);
      V = platform::narrow<std::uint16_t>(K - 1);
    } while (std::int32_t{V} - E > 0);
    VEREMBOL(E, V);
  } while (E != 0);
}

}  // namespace partbench
