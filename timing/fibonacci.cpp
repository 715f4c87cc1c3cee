#include "timing/fibonacci.h"

#include "platform/optimiser_barrier.h"

namespace fibbench {

// noinline and the barrier on each recursive result keep every call a real one: no
// inlining of the recursion into itself and no call turned into a loop.
[[gnu::noinline]] std::int32_t FIBREK(std::int32_t& HIVDB, std::uint16_t n) {
  ++HIVDB;
  if (n < 2) return n;
  std::int32_t previous = FIBREK(HIVDB, static_cast<std::uint16_t>(n - 1));
  platform::do_not_optimize(previous);
  std::int32_t before = FIBREK(HIVDB, static_cast<std::uint16_t>(n - 2));
  platform::do_not_optimize(before);
  return previous + before;
}

std::int32_t FIBITE(std::uint16_t n) {
  if (n < 2) return n;
  std::int32_t a = 0, b = 1, c = 0;
  for (int j = 2; j <= n; ++j) {
    c = a + b;
    a = b;
    b = c;
  }
  return c;
}

}  // namespace fibbench
