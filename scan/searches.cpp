#include "scan/searches.h"

#include "platform/optimiser_barrier.h"
#include "scan/position.h"

namespace scanbench {

// The recursive forms are noinline and use something after each recursive call (a barrier
// on its result, or on an argument), so every step stays a real call: no tail call turned
// into a jump, no recursion inlined into itself.

bool LINELDITE(Sequence& s, std::uint32_t n) {
  ++s.CIKLUSSZAM;
  std::uint32_t i = n;
  while (i > 0 && s.X[i] != s.KERESETT) {
    i = before(i);
    ++s.CIKLUSSZAM;
  }
  return i > 0;
}

[[gnu::noinline]] bool LINELDREK(Sequence& s, std::uint32_t i) {
  ++s.CIKLUSSZAM;
  if (i == 0) return false;
  if (s.X[i] == s.KERESETT) return true;
  bool found = LINELDREK(s, before(i));
  platform::do_not_optimize(found);
  return found;
}

void LINKERITE(Sequence& s, std::uint32_t n, bool& found, std::uint32_t& position) {
  ++s.CIKLUSSZAM;
  std::uint32_t i = n;
  while (i > 0 && s.X[i] != s.KERESETT) {
    i = before(i);
    ++s.CIKLUSSZAM;
  }
  found = i > 0;
  if (found) position = i;
}

[[gnu::noinline]] void LINKERREK(Sequence& s, std::uint32_t i, bool& found, std::uint32_t& position) {
  ++s.CIKLUSSZAM;
  if (i == 0) {
    found = false;
  } else if (s.X[i] == s.KERESETT) {
    found = true;
    position = i;
  } else {
    LINKERREK(s, before(i), found, position);
    platform::do_not_optimize(i);
  }
}

bool LOGELDITE(Sequence& s, std::uint32_t e, std::uint32_t u) {
  ++s.CIKLUSSZAM;
  std::uint32_t k = (e + u) / 2;
  while (e <= u && s.X[k] != s.KERESETT) {
    ++s.CIKLUSSZAM;
    if (s.X[k] > s.KERESETT) {
      u = before(k);
    } else {
      e = k + 1;
    }
    k = (e + u) / 2;
  }
  return e <= u;
}

[[gnu::noinline]] bool LOGELDREK(Sequence& s, std::uint32_t e, std::uint32_t u) {
  ++s.CIKLUSSZAM;
  const std::uint32_t k = (e + u) / 2;
  if (e > u) return false;
  if (s.X[k] == s.KERESETT) return true;
  bool found = s.X[k] > s.KERESETT ? LOGELDREK(s, e, before(k)) : LOGELDREK(s, k + 1, u);
  platform::do_not_optimize(found);
  return found;
}

}  // namespace scanbench
