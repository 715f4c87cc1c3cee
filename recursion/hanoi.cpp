/*
 * Solves the Towers of Hanoi by recursion, reporting each activation to Calls and, given a
 * console, printing each move between the two recursive calls. Pegs travel as indices 0 to 2 into
 * the name arrays, which come padded for the console's columns or trimmed for use elsewhere.
 */
#include "recursion/hanoi.h"

#include "platform/language.h"
#include "platform/optimiser_barrier.h"

namespace rectrace {

std::array<std::string, 3> RUDNEV() { return {platform::tr(" Bal "), platform::tr("Közép"), platform::tr("Jobb ")}; }

std::array<std::string, 3> peg_names() {
  const std::array<std::string_view, 3> names = {platform::tr_utf8(" Bal "), platform::tr_utf8("Közép"),
                                                 platform::tr_utf8("Jobb ")};
  std::array<std::string, 3> trimmed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::size_t first = names[i].find_first_not_of(' ');
    // " Bal " has its first letter at 1 and its last at 3, so 3 + 1 - 1 = 3 bytes are kept. A name
    // of blanks alone would make substr throw.
    trimmed[i] = names[i].substr(first, names[i].find_last_not_of(' ') + 1 - first);
  }
  return trimmed;
}

void show_move(platform::Console& console, std::int32_t source, std::int32_t target) {
  constexpr int kField = 16;
  // Columns count from 1: a field begun at 65 ends at 80 and still fits.
  if (console.where_x() + kField > 81) console.writeln();
  const std::string move = RUDNEV()[source] + "->" + RUDNEV()[target] + "|";
  // The names and signs take 5 + 2 + 5 + 1 = 13 characters, leaving 3 blanks; a move longer than
  // 16 would wrap the unsigned difference.
  console.write(std::string(kField - move.size(), ' ') + move);
}

// noinline and the barrier after each recursive call keep every call a real one.
[[gnu::noinline]] void HANOI(Calls& calls, platform::Console* trace, std::uint8_t n, std::int32_t source,
                             std::int32_t spare, std::int32_t target) {
  calls.enter({.n = n,
               .source = static_cast<std::uint8_t>(source),
               .spare = static_cast<std::uint8_t>(spare),
               .target = static_cast<std::uint8_t>(target)});
  // Calls with n = 0 move nothing but are counted: n = 2 gives 3 moves in 7 calls, 3 deep.
  if (n > 0) {
    HANOI(calls, trace, static_cast<std::uint8_t>(n - 1), source, target, spare);
    platform::clobber_memory(&calls);
    if (trace != nullptr) show_move(*trace, source, target);
    HANOI(calls, trace, static_cast<std::uint8_t>(n - 1), spare, source, target);
    platform::clobber_memory(&calls);
  }
  calls.leave(0);
}

}  // namespace rectrace
