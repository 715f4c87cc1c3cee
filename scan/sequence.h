#pragma once
// The sequence of the search and sort demonstrator, and its preparation: an ascending
// sequence of distinct values, and the mixing that disorders it to a chosen degree.
#include <cstdint>

#include "platform/random.h"
#include "platform/range_checked.h"

namespace scanbench {

constexpr std::uint32_t MAXN = 100000;
using TSOROZAT = platform::RangeArray<std::int32_t, 1, MAXN>;

// What the measured routines read, and the loop counter they add to.
struct Sequence {
  TSOROZAT X{};
  std::int32_t KERESETT = 0;
  std::uint64_t CIKLUSSZAM = 0;  // wide enough for a sort of MAXN elements
};

// X[1..N] strictly ascending: X[1] below N, then steps of 2 to 11, so no element is
// another one plus 1.
void build_ascending(platform::Random& random, TSOROZAT& X, std::uint32_t N);

// Exchanges X[i] with a later element for each i < N with probability FOK; FOK = 1 leaves
// a single cycle, no element in its place.
void mix(platform::Random& random, TSOROZAT& X, std::uint32_t N, double FOK);

}  // namespace scanbench
