#pragma once
// Process start of every program in a terminal: the console backend the environment calls for, the
// kernel's clock and the generator, and the program body on a stack big enough for its recursion.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace platform {

// help is what --help prints: one paragraph in English, one in Hungarian, in UTF-8.
// file_options name the files the program also writes ("--csv"); parameters says what the
// parameters of a program without them are. The command line is read before any terminal
// work: a command line the program cannot run with is one line on standard error and
// kUsageStatus.
int program_main(int argc, char** argv, std::size_t stack_bytes, ProgramBody body, std::string_view help,
                 const std::vector<std::string_view>& file_options = {}, Parameters parameters = Parameters::none);

// Runs body on a thread with at least stack_bytes of stack and returns its result.
int run_on_large_stack(std::size_t stack_bytes, const std::function<int()>& body);

}  // namespace platform
