#include "timing/quicksort.h"

#include "platform/optimiser_barrier.h"

namespace partbench {

using platform::narrow;

void SZETVALOGAT(Sorting& s, std::uint16_t E, std::uint16_t V, std::uint16_t& K) {
  if (s.partitions != nullptr) [[unlikely]]
    s.partitions->emplace_back(E, V);
  // BAL and JOBB never leave E..V, so checking that range covers every index below.
  std::uint16_t* const R = s.R.checked_range(E, V);
  std::uint16_t BAL = E;
  std::uint16_t JOBB = V;
  const std::uint16_t SEGED = R[E];
  while (BAL < JOBB) {
    while (BAL < JOBB && R[JOBB] >= SEGED) --JOBB;
    if (BAL < JOBB) {
      R[BAL] = R[JOBB];
      ++BAL;
    }
    while (BAL < JOBB && R[BAL] <= SEGED) ++BAL;
    if (BAL < JOBB) {
      R[JOBB] = R[BAL];
      --JOBB;
    }
  }
  R[BAL] = SEGED;
  K = BAL;
}

// noinline and the barrier after each recursive call keep every call a real one: no
// inlining of the recursion into itself and no call turned into a jump.
[[gnu::noinline]] void QSREK1(Sorting& s, std::uint16_t E, std::uint16_t V) {
  ++s.HIVDB1;
  std::uint16_t K = 0;
  SZETVALOGAT(s, E, V, K);
  if (std::int32_t{K} - E > 1) {
    QSREK1(s, E, narrow<std::uint16_t>(K - 1));
    platform::clobber_memory(&s);
  }
  if (std::int32_t{V} - K > 1) {
    QSREK1(s, narrow<std::uint16_t>(K + 1), V);
    platform::clobber_memory(&s);
  }
}

[[gnu::noinline]] void QSREK2(Sorting& s, std::uint16_t E, std::uint16_t V) {
  ++s.HIVDB2;
  do {
    std::uint16_t K = 0;
    SZETVALOGAT(s, E, V, K);
    if (std::int32_t{K} - E > 1) {
      QSREK2(s, E, narrow<std::uint16_t>(K - 1));
      platform::clobber_memory(&s);
    }
    E = narrow<std::uint16_t>(K + 1);
  } while (std::int32_t{V} - E > 0);
}

void QSITE(Sorting& s, std::uint16_t E, std::uint16_t V) {
  struct Pair {
    std::uint16_t X, Y;
  };
  platform::RangeArray<Pair, 1, MAXN + 1> VEREM;
  std::uint16_t TETO = 0;
  auto URES = [&] { TETO = 0; };
  auto VEREMBE = [&](std::uint16_t X, std::uint16_t Y) {
    TETO = narrow<std::uint16_t>(TETO + 1);
    VEREM[TETO] = Pair{X, Y};
  };
  auto VEREMBOL = [&](std::uint16_t& X, std::uint16_t& Y) {
    X = VEREM[TETO].X;
    Y = VEREM[TETO].Y;
    TETO = narrow<std::uint16_t>(TETO - 1);
  };

  URES();
  VEREMBE(0, 0);  // the end marker
  do {
    do {
      std::uint16_t K = 0;
      SZETVALOGAT(s, E, V, K);
      if (std::int32_t{V} - K > 1) VEREMBE(narrow<std::uint16_t>(K + 1), V);
      V = narrow<std::uint16_t>(K - 1);
    } while (std::int32_t{V} - E > 0);
    VEREMBOL(E, V);
  } while (E != 0);
}

}  // namespace partbench
