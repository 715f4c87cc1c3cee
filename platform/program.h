#pragma once
// A program as its add_program declaration gives it. The build makes one of these per program,
// and from it both the terminal edition's main and the browser edition's registry, so that no
// edition names a program in its own code.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/command_line.h"
#include "platform/machine.h"

namespace platform {

inline const std::vector<std::string_view> kNoFileOptions;

// Work run at a size to see whether the stack holds it.
using StackTrial = void (*)(std::uint32_t size);
// Whether trial(size) ran to its end on the machine's stack.
using StackHolds = bool (*)(StackTrial trial, std::uint32_t size);
// The nested calls the program's deepest recursions may make on the machine's stack, found by
// trials, for Machine::deepest_recursion.
using DepthProbe = std::uint32_t (*)(StackHolds holds);

struct Program {
  std::string_view name;
  ProgramBody body = nullptr;
  // What --help prints: one paragraph in English, one in Hungarian, in UTF-8.
  std::string_view help;
  // Where the machine lets a program choose its stack (a terminal): what its recursions need.
  std::size_t stack_bytes = 0;
  // The options that name the files the program also writes ("--csv").
  const std::vector<std::string_view>& file_options = kNoFileOptions;
  // What the parameters of a program without file options are.
  Parameters parameters = Parameters::none;
  // Where the stack is given, smaller than stack_bytes (a browser's worker): how deep the
  // recursions may go on it. None for recursions of a few hundred calls at most.
  DepthProbe depth_probe = nullptr;
};

// The process start of a program from its main(): each machine with a command line defines it.
// The command line is read before any terminal work: a command line the program cannot run
// with is one line on standard error and kUsageStatus.
int program_main(int argc, char** argv, const Program& declared);

}  // namespace platform
