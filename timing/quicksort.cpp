#include "timing/quicksort.h"

#include "timing/quicksort_forms.h"

namespace partbench {

// A function of its own, which all three forms call alike, also where inlining would pay.
[[gnu::noinline]] void SZETVALOGAT(Sorting& s, std::uint16_t E, std::uint16_t V, std::uint16_t& K) {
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

template void QSREK1<Sorting>(Sorting& s, std::uint16_t E, std::uint16_t V);
template void QSREK2<Sorting>(Sorting& s, std::uint16_t E, std::uint16_t V);
template void QSITE<Sorting>(Sorting& s, std::uint16_t E, std::uint16_t V);

}  // namespace partbench
