#pragma once
// What a program body may use of the machine; each machine's process start fills it in.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/console.h"
#include "platform/cp852.h"
#include "platform/files.h"
#include "platform/launcher.h"
#include "platform/random.h"

namespace platform {

constexpr std::uint32_t kUnboundedRecursion = UINT32_MAX;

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
  // Nested calls that the stack holds for the programs' deepest recursions (Scanbench's
  // forms). Natively every program runs on a stack as large as its bounds need; a browser
  // gives less, and its edition measures how much at start.
  std::uint32_t deepest_recursion = kUnboundedRecursion;
  // Why the stack holds no more, in the machine's words, for a program that offers less
  // because of it; looked up in the catalogue where it is shown.
  Cp852Literal deepest_recursion_note = "";
  // Shows a table's chart (an SVG document) while the table grows, where the machine has a
  // place for it: the page beside the browser's terminal. Natively there is none (empty), and
  // no chart is drawn for it.
  std::function<void(const std::string& svg)> show_chart{};
  // Shows the call tree of one evaluation (an SVG document) as its block appears, where the
  // machine has a place for it beside the terminal, as show_chart; natively none.
  std::function<void(const std::string& svg)> show_call_tree{};

  // The file named for `option` ("--csv"), empty when it is not given.
  std::string file(std::string_view option) const {
    const auto named = files.find(option);
    return named == files.end() ? std::string() : named->second;
  }
};

using ProgramBody = int (*)(Machine&);

}  // namespace platform
