#pragma once
// The number of inversions of a sequence: pairs i < j with x[i] > x[j].
#include <cstdint>
#include <span>

namespace scanbench {

// By merging: O(n log n). `scratch` holds at least twice as many values as `x`.
std::uint64_t count_inversions(std::span<const std::int32_t> x, std::span<std::int32_t> scratch);

// Every pair compared, n(n - 1)/2 comparisons: the reference the merge count is checked
// and timed against.
std::uint64_t count_inversions_pairwise(std::span<const std::int32_t> x);

}  // namespace scanbench
