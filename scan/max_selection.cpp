#include "scan/max_selection.h"

#include <utility>

#include "platform/optimiser_barrier.h"
#include "scan/position.h"

namespace scanbench {

// The recursive forms are noinline and use something after each recursive call, so
// every step stays a real call (see searches.cpp).

std::uint32_t MAXKIVITE(Sequence& s, std::uint32_t n) {
  ++s.CIKLUSSZAM;
  std::uint32_t m = n;
  for (std::uint32_t j = before(n); j >= 1; --j) {
    ++s.CIKLUSSZAM;
    if (s.X[m] < s.X[j]) m = j;
  }
  return m;
}

[[gnu::noinline]] std::uint32_t MAXKIVREK(Sequence& s, std::uint32_t n) {
  ++s.CIKLUSSZAM;
  if (n == 1) return 1;
  std::uint32_t m = MAXKIVREK(s, before(n));
  platform::do_not_optimize(m);
  return s.X[n] > s.X[m] ? n : m;
}

void MAXRENDITE(Sequence& s, std::uint32_t n) {
  for (std::uint32_t i = n; i >= 2; --i) {
    std::uint32_t m = i;
    for (std::uint32_t j = i - 1; j >= 1; --j) {
      if (s.X[m] < s.X[j]) m = j;
      ++s.CIKLUSSZAM;
    }
    std::swap(s.X[i], s.X[m]);
  }
}

[[gnu::noinline]] void MAXRENDREK(Sequence& s, std::uint32_t n) {
  if (n <= 1) return;
  const std::uint32_t m = MAXKIVREK(s, n);
  std::swap(s.X[n], s.X[m]);
  MAXRENDREK(s, before(n));
  platform::do_not_optimize(n);
}

}  // namespace scanbench
