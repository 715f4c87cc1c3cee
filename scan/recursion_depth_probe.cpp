#include "scan/max_selection.h"
#include "scan/scanbench.h"
#include "scan/searches.h"
#include "scan/sequence.h"

namespace scanbench {
namespace {

// All zeros, which every form leaves so; the sought value is set absent before the trials.
Sequence zeros;
// Whether a trial also sorts.
bool sorting = false;

// The forms at their deepest, N + 1 nested calls: the sought value absent, so the searches
// scan down to 0. The sort's n(n + 1)/2 calls run only when asked. One trial for both, so
// that the frame below the recursions is the same in every trial.
void deepest_recursions(std::uint32_t n) {
  bool found = false;
  std::uint32_t position = 0;
  LINELDREK(zeros, n);
  LINKERREK(zeros, n, found, position);
  MAXKIVREK(zeros, n);
  if (sorting) MAXRENDREK(zeros, n);
}

}  // namespace

std::uint32_t recursion_depth_probe(platform::StackHolds holds) {
  constexpr std::uint32_t kMarginPercent = 15;
  zeros.KERESETT = 1;
  // The longest that fits, by halving; then the sort below it by the margin, less again where
  // it fails.
  sorting = false;
  std::uint32_t fitting = 1, failing = MAXN + 1;
  while (failing - fitting > 1) {
    const std::uint32_t middle = fitting + (failing - fitting) / 2;
    (holds(deepest_recursions, middle) ? fitting : failing) = middle;
  }
  sorting = true;
  std::uint32_t length = fitting;
  do {
    length = length * (100 - kMarginPercent) / 100;
  } while (length > 11 && !holds(deepest_recursions, length));
  return length + 1;
}

}  // namespace scanbench
