#pragma once
// A complaint about the command line, made before a program's screen starts.
#include <string_view>

namespace platform {

// One line on standard error.
void write_usage_message(std::string_view line);

}  // namespace platform
