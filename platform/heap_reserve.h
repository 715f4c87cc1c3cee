#pragma once
// An allocation that fails anywhere is the error stop of a heap that ran out, never an uncaught
// exception.

namespace platform {

// From here on a failed allocation is error stop 203. Its message needs a little memory, which
// an exhausted heap may not have, so a reserve kept from now is given back first; should the
// stop run out even so, `restore` gives the console back and the program ends without it.
void stop_on_heap_overflow(void (*restore)());

}  // namespace platform
