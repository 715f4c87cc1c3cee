#pragma once
// Which console backend a process gets, decided from what its environment says alone.
#include <optional>
#include <string_view>

namespace platform {

struct ConsoleEnvironment {
  std::optional<std::string_view> term;      // TERM; none when unset
  std::optional<std::string_view> no_color;  // NO_COLOR; none when unset
  bool keyboard_is_terminal = false;
  bool output_is_terminal = false;
};

enum class ConsoleChoice { terminal_in_colour, terminal_without_colour, plain };

// Keyboard and output both a terminal draw on it, in colour unless NO_COLOR is set and not
// empty. A TERM of dumb, empty or unset names a terminal that cannot be drawn on: plain text,
// as for an output that is no terminal (a terminal keyboard still gives single keys).
ConsoleChoice choose_console(const ConsoleEnvironment& environment);

}  // namespace platform
