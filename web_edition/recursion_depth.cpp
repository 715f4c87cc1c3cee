#include "web_edition/recursion_depth.h"

#include <emscripten.h>

// Whether the trial runs; a stack that runs out throws past the module (a RangeError in
// Chromium, an InternalError in Firefox), which ends only the trial. The body is JavaScript,
// which clang-format would break.
// clang-format off
EM_JS(int, web_trial_fits, (unsigned size), {
  const top = stackSave();
  try {
    _edition_stack_trial(size);
    return 1;
  } catch (error) {
    stackRestore(top);
    if (error instanceof RangeError || (error && error.name === 'InternalError')) return 0;
    throw error;
  }
});
// clang-format on

namespace {

platform::StackTrial current_trial = nullptr;

}  // namespace

extern "C" {

// The trial that stack_holds runs, called from the script so that its end can be caught there.
EMSCRIPTEN_KEEPALIVE void edition_stack_trial(unsigned size) { current_trial(size); }
}

namespace web_edition {

bool stack_holds(platform::StackTrial trial, std::uint32_t size) {
  current_trial = trial;
  return web_trial_fits(size) != 0;
}

}  // namespace web_edition
