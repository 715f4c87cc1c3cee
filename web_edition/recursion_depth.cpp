#include "web_edition/recursion_depth.h"

#include <emscripten.h>

// Whether the trial runs; a stack that runs out throws past the module (a RangeError in
// Chromium, an InternalError in Firefox), which ends only the trial. The script calls the
// trial itself, so that no frame of ours lies below it on the stack. The body is JavaScript,
// which clang-format would break.
// clang-format off
EM_JS(int, web_trial_fits, (platform::StackTrial trial, unsigned size), {
  const top = stackSave();
  try {
    wasmTable.get(trial)(size);
    return 1;
  } catch (error) {
    stackRestore(top);
    if (error instanceof RangeError || (error && error.name === 'InternalError')) return 0;
    throw error;
  }
});
// clang-format on

namespace web_edition {

bool stack_holds(platform::StackTrial trial, std::uint32_t size) { return web_trial_fits(trial, size) != 0; }

}  // namespace web_edition
