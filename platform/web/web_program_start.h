#pragma once
// Process start of a program in the browser edition: one run of a program body in the
// worker, with the page's terminal, the performance clock and the stored folder. A program
// that starts another (a converter its lister) runs it in the same worker and waits for it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/program.h"

namespace platform {

// The program of that name, or nullptr.
using ProgramLookup = const Program* (*)(std::string_view name);

// Runs the program to its end and returns its status; an error stop or Ctrl-C never returns
// here. The page has no command line: the files its options name ("--csv") are named after the
// program ("Fibbench.csv"), and its chart is shown on the page. deepest_recursion: what the
// stack holds (see Machine), for a program it starts as well.
int start_in_browser(const Program& program, const std::vector<std::string>& arguments, ProgramLookup lookup,
                     std::uint32_t deepest_recursion);

}  // namespace platform
