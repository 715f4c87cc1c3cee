#pragma once
// The programs of the browser edition by name.
#include <string_view>

#include "platform/web/web_program_start.h"

namespace web_edition {

// The program of exactly that name, or nullptr.
const platform::Program* find_program(std::string_view name);

}  // namespace web_edition
