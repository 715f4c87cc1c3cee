#include "timing/binomial.h"

#include "platform/optimiser_barrier.h"
#include "platform/range_checked.h"

namespace choosebench {

using platform::narrow;

// noinline and the barrier on each recursive result keep every call a real one: no
// inlining of the recursion into itself and no call turned into a loop.
[[gnu::noinline]] std::uint32_t BINOMREK1(Calls& calls, std::int16_t N, std::int16_t K) {
  ++calls.HIVDB1;
  if (K == 0 || K == N) return 1;
  std::uint32_t left = BINOMREK1(calls, narrow<std::int16_t>(N - 1), K);
  platform::do_not_optimize(left);
  std::uint32_t right = BINOMREK1(calls, narrow<std::int16_t>(N - 1), narrow<std::int16_t>(K - 1));
  platform::do_not_optimize(right);
  return left + right;
}

[[gnu::noinline]] std::uint32_t BINOMREK2(Calls& calls, std::int16_t N, std::int16_t K) {
  ++calls.HIVDB2;
  if (K == 0) return 1;
  std::uint32_t previous = BINOMREK2(calls, N, narrow<std::int16_t>(K - 1));
  platform::do_not_optimize(previous);
  // Multiplying before dividing keeps every quotient exact.
  return narrow<std::uint32_t>(std::int64_t{previous} * (N - K + 1) / K);
}

std::uint32_t BINOMITE(std::int16_t N, std::int16_t K) {
  std::uint32_t B = 1;
  for (std::int16_t I = 1; I <= K; ++I) B = narrow<std::uint32_t>(std::int64_t{B} * (N - I + 1) / I);
  return B;
}

}  // namespace choosebench
