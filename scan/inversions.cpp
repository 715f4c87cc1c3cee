/*
 * Counts inversions either during a bottom-up merge sort, which leaves x untouched and alternates
 * between two halves of scratch, or by comparing every pair.
 */
#include "scan/inversions.h"

#include <algorithm>
#include <utility>

namespace scanbench {

std::uint64_t count_inversions(std::span<const std::int32_t> x, std::span<std::int32_t> scratch) {
  const std::size_t n = x.size();
  std::int32_t* from = scratch.data();
  std::int32_t* to = scratch.data() + n;
  std::copy(x.begin(), x.end(), from);
  std::uint64_t count = 0;
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t left = 0; left < n; left += 2 * width) {
      const std::size_t middle = std::min(left + width, n);
      const std::size_t right = std::min(middle + width, n);
      std::size_t i = left, j = middle, k = left;
      while (i < middle && j < right) {
        if (from[j] < from[i]) {
          // Merging {2, 5} with {1, 3} adds 2 for the 1 and 1 for the 3. Equal values take the
          // left one first and add nothing.
          count += middle - i;  // from[j] comes before everything left in the left run
          to[k++] = from[j++];
        } else {
          to[k++] = from[i++];
        }
      }
      std::copy(from + i, from + middle, to + k);
      // k was not advanced by the copy above, hence the offset.
      std::copy(from + j, from + right, to + k + (middle - i));
    }
    std::swap(from, to);
  }
  return count;
}

std::uint64_t count_inversions_pairwise(std::span<const std::int32_t> x) {
  std::uint64_t count = 0;
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    for (std::size_t j = i + 1; j < x.size(); ++j) count += x[i] > x[j];
  }
  return count;
}

}  // namespace scanbench
