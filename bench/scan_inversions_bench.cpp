// Scanbench's inversion count after a mixing of MAXN elements: the merge count it uses
// against the double loop of every pair, on the same sequence, built with the same flags.
#include <memory>
#include <span>
#include <vector>

#include "bench/alternating.h"
#include "bench/keep.h"
#include "bench/ratios.h"
#include "platform/random.h"
#include "scan/inversions.h"
#include "scan/sequence.h"

namespace {

using scanbench::MAXN;

// Degree 1, as the user sees it after "Keverés...": about 2.5 * 10^9 inversions.
std::shared_ptr<const std::vector<std::int32_t>> mixed_sequence() {
  auto X = std::make_unique<scanbench::TSOROZAT>();
  platform::Random random;
  scanbench::build_ascending(random, *X, MAXN);
  scanbench::mix(random, *X, MAXN, 1.0);
  return std::make_shared<const std::vector<std::int32_t>>(&(*X)[1], &(*X)[1] + MAXN);
}

const bool registered = [] {
  auto x = mixed_sequence();
  auto scratch = std::make_shared<std::vector<std::int32_t>>(2 * MAXN);
  bench::register_alternated({"BM_InversionsPairwise/100000", "BM_InversionsMerged/100000"},
                             {[x] { bench::keep(scanbench::count_inversions_pairwise(*x)); },
                              [x, scratch] { bench::keep(scanbench::count_inversions(*x, *scratch)); }});
  return true;
}();

const bench::RegisterRatio inversion_ratio("BM_InversionsPairwise/100000", "BM_InversionsMerged/100000", 20, 1e9);

}  // namespace
