#pragma once
// The converter's reflow: every input line into output lines shorter than 77 characters
// before their trailing separators, on pages of at most 20 lines, each page but the last
// ended by a page-end line (a form feed alone).
#include "pages/word_page.h"
#include "platform/files.h"

namespace leafmake {

// Writes out the page's lines in order and leaves it empty.
void LAPKIIR(platform::TextFile& KI, TKepLap& P);

// Reads BE to its end and writes the paged text to KI; closes neither.
void convert_to_pages(platform::TextFile& BE, platform::TextFile& KI);

}  // namespace leafmake
