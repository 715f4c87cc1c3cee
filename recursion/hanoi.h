#pragma once
// The Towers of Hanoi, counted like the other recursions, with an optional move trace.
#include <array>
#include <cstdint>
#include <string>

#include "platform/console.h"
#include "recursion/counted_recursions.h"

namespace rectrace {

// Peg names, five characters each: left, middle, right.
std::array<std::string, 3> RUDNEV();
// The same names outside the console (the call trees' pictures): UTF-8, without blanks.
std::array<std::string, 3> peg_names();

// One move in a field of 16 columns; a line that cannot take it whole is ended first.
void show_move(platform::Console& console, std::int32_t source, std::int32_t target);

// Moves n discs from source to target over spare; each move is shown on *trace when given.
void HANOI(Calls& calls, platform::Console* trace, std::uint8_t n, std::int32_t source, std::int32_t spare,
           std::int32_t target);

}  // namespace rectrace
