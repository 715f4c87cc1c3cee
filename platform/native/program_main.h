#pragma once
// Process start of every program in a terminal (platform::program_main): the console backend the
// environment calls for, the kernel's clock and the generator, and the program body on a stack
// big enough for its recursion.
#include <cstddef>
#include <functional>

#include "platform/program.h"

namespace platform {

// Runs body on a thread with at least stack_bytes of stack and returns its result.
int run_on_large_stack(std::size_t stack_bytes, const std::function<int()>& body);

}  // namespace platform
