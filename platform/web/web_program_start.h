#pragma once
// Process start of a program in the browser edition: one run of a program body in the
// worker, with the page's terminal, the performance clock and the stored folder. A program
// that starts another (a converter its lister) runs it in the same worker and waits for it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace platform {

// The body of the program of that name, or nullptr.
using ProgramLookup = ProgramBody (*)(std::string_view name);

// Runs body to its end and returns its status; an error stop or Ctrl-C never returns here.
int start_in_browser(ProgramBody body, const std::vector<std::string>& arguments, ProgramLookup lookup);

}  // namespace platform
