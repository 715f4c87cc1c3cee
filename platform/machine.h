#pragma once
// What a program body may use of the machine; each machine's process start fills it in.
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

}  // namespace platform
