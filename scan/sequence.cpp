#include "scan/sequence.h"

#include <utility>

namespace scanbench {

void build_ascending(platform::Random& random, TSOROZAT& X, std::uint32_t N) {
  X[1] = static_cast<std::int32_t>(random.below(N));
  for (std::uint32_t i = 2; i <= N; ++i) X[i] = X[i - 1] + 2 + static_cast<std::int32_t>(random.below(10));
}

void mix(platform::Random& random, TSOROZAT& X, std::uint32_t N, double FOK) {
  for (std::uint32_t i = 1; i < N; ++i) {
    // The real is drawn for every position, the partner only for an exchange.
    if (random.real() < FOK) std::swap(X[i], X[i + 1 + random.below(N - i)]);
  }
}

}  // namespace scanbench
