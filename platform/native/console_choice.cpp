/*
 * Rules out drawing first and settles colour only afterwards, so NO_COLOR has no effect on plain
 * output.
 */
#include "platform/native/console_choice.h"

namespace platform {

ConsoleChoice choose_console(const ConsoleEnvironment& environment) {
  // Presence is tested first: dereferencing an empty optional is undefined.
  const bool drawable = environment.term && !environment.term->empty() && *environment.term != "dumb";
  if (!drawable || !environment.keyboard_is_terminal || !environment.output_is_terminal) return ConsoleChoice::plain;
  const bool colour = !environment.no_color || environment.no_color->empty();
  return colour ? ConsoleChoice::terminal_in_colour : ConsoleChoice::terminal_without_colour;
}

}  // namespace platform
