/*
 * Computes a factorial, a Fibonacci number and a binomial coefficient in two ways by plain
 * recursion. Each activation brackets its work with enter and leave on the one Calls passed down
 * by reference, so its depth follows the stack, while the count and the maximum only rise until a
 * reset.
 */
#include "recursion/counted_recursions.h"

#include "platform/optimiser_barrier.h"

namespace rectrace {

// noinline and the barrier on each recursive result keep every call a real one: the call
// and depth counts describe activations that really happen.
[[gnu::noinline]] std::uint64_t FAKT(Calls& calls, std::uint16_t n) {
  calls.enter({.n = n});
  std::uint64_t result = 1;
  if (n > 0) {
    std::uint64_t smaller = FAKT(calls, static_cast<std::uint16_t>(n - 1));
    platform::do_not_optimize(smaller);
    // 20! is the largest factorial that fits in 64 bits; from n = 21 the product would wrap.
    result = n * smaller;
  }
  calls.leave(result);
  return result;
}

[[gnu::noinline]] std::uint64_t FIBO(Calls& calls, std::uint16_t n) {
  calls.enter({.n = n});
  std::uint64_t result = n;
  if (n >= 2) {
    // Nothing is remembered between the two branches: FIBO(4) makes 1 + 5 + 3 = 9 calls, yet nests
    // only 4 deep.
    std::uint64_t previous = FIBO(calls, static_cast<std::uint16_t>(n - 1));
    platform::do_not_optimize(previous);
    std::uint64_t before = FIBO(calls, static_cast<std::uint16_t>(n - 2));
    platform::do_not_optimize(before);
    result = previous + before;
  }
  calls.leave(result);
  return result;
}

[[gnu::noinline]] std::uint64_t BINOMP(Calls& calls, std::uint16_t n, std::uint16_t k) {
  calls.enter({.n = n, .k = k});
  std::uint64_t result = 1;
  // The edges of Pascal's triangle are 1. Given k <= n at the start, both calls below keep it so.
  if (n != 0 && k != 0 && n != k) {
    std::uint64_t without = BINOMP(calls, static_cast<std::uint16_t>(n - 1), k);
    platform::do_not_optimize(without);
    std::uint64_t with = BINOMP(calls, static_cast<std::uint16_t>(n - 1), static_cast<std::uint16_t>(k - 1));
    platform::do_not_optimize(with);
    result = without + with;
  }
  calls.leave(result);
  return result;
}

[[gnu::noinline]] std::uint64_t BINOMS(Calls& calls, std::uint16_t n, std::uint16_t k) {
  calls.enter({.n = n, .k = k});
  std::uint64_t result = 1;
  if (k > 0 && k <= n) {
    // BINOMS(5, 2) gets 5 from BINOMS(5, 1) and returns 5 * 4 / 2 = 10, in k + 1 = 3 calls.
    std::uint64_t previous = BINOMS(calls, n, static_cast<std::uint16_t>(k - 1));
    platform::do_not_optimize(previous);
    // Multiplying first keeps the division exact.
    result = previous * (std::uint64_t{n} - k + 1) / k;
  }
  calls.leave(result);
  return result;
}

}  // namespace rectrace
