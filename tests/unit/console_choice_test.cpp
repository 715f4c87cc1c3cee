// The backend a process gets from its environment: TERM, NO_COLOR and whether the keyboard and
// the output are terminals.
#include "platform/native/console_choice.h"

#include <gtest/gtest.h>

namespace {

using platform::ConsoleChoice;
using platform::ConsoleEnvironment;

// A row's environment holds the terminal name, the NO_COLOR value and two flags, the keyboard
// first and the output second. {} stands for an unset variable. An unset NO_COLOR and an empty one
// both keep the colours, and an unset or empty TERM both give the plain console.
TEST(ConsoleChoice, OnlyATerminalThatCanBeDrawnOnIsDrawnOnAndNoColorDropsTheColours) {
  const struct {
    ConsoleEnvironment environment;
    ConsoleChoice choice;
    const char* what;
  } cases[] = {
      {{"xterm-256color", {}, true, true}, ConsoleChoice::terminal_in_colour, "a terminal"},
      {{"linux", "", true, true}, ConsoleChoice::terminal_in_colour, "an empty NO_COLOR"},
      {{"xterm", "1", true, true}, ConsoleChoice::terminal_without_colour, "NO_COLOR set"},
      {{"dumb", {}, true, true}, ConsoleChoice::plain, "TERM=dumb"},
      {{{}, {}, true, true}, ConsoleChoice::plain, "TERM unset"},
      {{"", {}, true, true}, ConsoleChoice::plain, "TERM empty"},
      {{"xterm", {}, true, false}, ConsoleChoice::plain, "an output that is no terminal"},
      {{"xterm", {}, false, true}, ConsoleChoice::plain, "a keyboard that is no terminal"},
  };
  // The rows share this one line, so the text in `what` is what tells a failing row from the
  // others.
  for (const auto& c : cases) EXPECT_EQ(platform::choose_console(c.environment), c.choice) << c.what;
}

}  // namespace
