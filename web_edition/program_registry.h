#pragma once
// The programs of the browser edition by name.
#include <string_view>

#include "platform/machine.h"

namespace web_edition {

// The body of the program of exactly that name, or nullptr.
platform::ProgramBody find_program(std::string_view name);

}  // namespace web_edition
