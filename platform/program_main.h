#pragma once
// Process start of every program: the console backend the environment calls for, the
// real clock and generator, and the program body on a stack big enough for its recursion.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/launcher.h"
#include "platform/random.h"

namespace platform {

// What a program body may use of the machine.
struct Machine {
  Console& console;
  Clock& clock;
  Random& random;
  // The command-line parameters after the program's own name and its options.
  const std::vector<std::string>& arguments;
  Folder& folder;
  Launcher& launcher;
  // What the program's file options named; none in a program without them.
  const NamedFiles& files = kNoNamedFiles;

  // The file named for `option` ("--csv"), empty when it is not given.
  std::string file(std::string_view option) const {
    const auto named = files.find(option);
    return named == files.end() ? std::string() : named->second;
  }
};

using ProgramBody = int (*)(Machine&);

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
