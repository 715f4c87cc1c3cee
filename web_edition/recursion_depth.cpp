#include "web_edition/recursion_depth.h"

#include <emscripten.h>

#include "scan/max_selection.h"
#include "scan/searches.h"
#include "scan/sequence.h"

// Whether the forms run at this length; a stack that runs out throws past the module (a
// RangeError in Chromium, an InternalError in Firefox), which ends only the trial. The body is
// JavaScript, which clang-format would break.
// clang-format off
EM_JS(int, web_recursion_fits, (int length, int sorting), {
  const top = stackSave();
  try {
    _edition_scan_recursions(length, sorting);
    return 1;
  } catch (error) {
    stackRestore(top);
    if (error instanceof RangeError || (error && error.name === 'InternalError')) return 0;
    throw error;
  }
});
// clang-format on

namespace {

// All zeros, which every form leaves so; the sought value is set absent before the trials.
scanbench::Sequence zeros;

bool fits(std::uint32_t length, bool sorting) {
  return web_recursion_fits(static_cast<int>(length), sorting ? 1 : 0) != 0;
}

}  // namespace

extern "C" {

// The forms at their deepest, N + 1 nested calls: the sought value absent, so the searches
// scan down to 0. The sort's n(n + 1)/2 calls run only when asked.
EMSCRIPTEN_KEEPALIVE void edition_scan_recursions(int length, int sorting) {
  scanbench::Sequence& s = zeros;
  const auto n = static_cast<std::uint32_t>(length);
  bool found = false;
  std::uint32_t position = 0;
  scanbench::LINELDREK(s, n);
  scanbench::LINKERREK(s, n, found, position);
  scanbench::MAXKIVREK(s, n);
  if (sorting != 0) scanbench::MAXRENDREK(s, n);
}
}

namespace web_edition {

std::uint32_t scan_recursion_depth() {
  constexpr std::uint32_t kMarginPercent = 15;
  zeros.KERESETT = 1;
  // The longest that fits, by halving; then the sort at 9/10 of it, less again where it fails.
  std::uint32_t fitting = 1, failing = scanbench::MAXN + 1;
  while (failing - fitting > 1) {
    const std::uint32_t middle = fitting + (failing - fitting) / 2;
    (fits(middle, false) ? fitting : failing) = middle;
  }
  std::uint32_t length = fitting;
  do {
    length = length * (100 - kMarginPercent) / 100;
  } while (length > 11 && !fits(length, true));
  return length + 1;
}

}  // namespace web_edition
