#pragma once
// Three ways of computing the binomial coefficient C(N, K), for 0 <= K <= N <= 25: the
// addition rule, the product rule as a recursion on K, and the product rule as a loop.
#include <cstdint>

namespace choosebench {

// Calls of the two recursive forms; the caller resets them before each computation.
struct Calls {
  std::uint32_t HIVDB1 = 0;
  std::uint32_t HIVDB2 = 0;
};

// C(N, K) = C(N - 1, K) + C(N - 1, K - 1): 2 * C(N, K) - 1 calls.
std::uint32_t BINOMREK1(Calls& calls, std::int16_t N, std::int16_t K);
// C(N, K) = C(N, K - 1) * (N - K + 1) / K: K + 1 calls.
std::uint32_t BINOMREK2(Calls& calls, std::int16_t N, std::int16_t K);
std::uint32_t BINOMITE(std::int16_t N, std::int16_t K);

}  // namespace choosebench
