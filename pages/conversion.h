#pragma once
// The converter's reflow: every input line into output lines shorter than 77 characters
// before their trailing separators, on pages of at most 20 lines, each page but the last
// ended by a page-end line (a form feed alone).
#include "platform/files.h"

namespace leafmake {

// Reads BE to its end and writes the paged text to KI; closes neither. Lines of any length
// are reflowed as they stream, in the memory of the two files' buffers.
void convert_to_pages(platform::TextFile& BE, platform::TextFile& KI);

}  // namespace leafmake
