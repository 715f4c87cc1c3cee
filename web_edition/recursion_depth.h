#pragma once
// How deep Scanbench's recursive forms can nest in this browser's worker.
#include <cstdint>

namespace web_edition {

// Nested calls of the forms that the stack holds, with a margin for the frames of the dialogue
// below them and for an engine that compiles them anew; measured by running them.
std::uint32_t scan_recursion_depth();

}  // namespace web_edition
