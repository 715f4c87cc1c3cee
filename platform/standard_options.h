#pragma once
// --help and --version, answered before a program's screen starts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text for standard output when the first parameter is exactly --help (the program's
// help) or --version (its name and version); otherwise nothing and the program runs. A
// file named --help is reached as ./--help.
std::optional<std::string> standard_option_answer(const std::vector<std::string>& arguments,
                                                  std::string_view program, std::string_view help);

}  // namespace platform
