// A small program on the platform, for the end-to-end tests of the terminal backend:
//   (no parameters)       a row, then a key ends it
//   launch PROGRAM ARGS   a key starts PROGRAM; a key after its end, a row, a key ends it
//   scroll                rows past the bottom of the screen and of a window, then a key
//   linger                a key, then a while without reading the keyboard
//   overflow              a recursion without end, which the stack stops
#include <string>

#include "platform/program.h"

namespace {

void scroll(platform::Console& con) {
  for (int i = 1; i <= 30; ++i) con.writeln("line " + std::to_string(i));
  con.set_window(1, 5, 80, 12);
  con.clear_screen();
  // Three rows a write, so one update holds more than one scroll.
  for (int i = 1; i <= 20; i += 3) {
    std::string rows;
    for (int j = i; j < i + 3 && j <= 20; ++j) rows += "window " + std::to_string(j) + "\r\n";
    con.write(rows);
  }
  con.set_window(1, 1, 80, 25);
  con.read_key();
}

// Deeper than any stack: ends in a crash signal.
[[gnu::noinline]] int recurse(int depth, int limit) {
  volatile char frame[256];
  frame[0] = static_cast<char>(depth);
  if (depth == limit) return frame[0];
  return recurse(depth + 1, limit) + frame[0];
}

int probe(platform::Machine& machine) {
  platform::Console& con = machine.console;
  const std::vector<std::string>& args = machine.arguments;
  con.clear_screen();
  if (args.empty()) {
    con.writeln("child: a key ends it");
    con.read_key();
  } else if (args[0] == "launch" && args.size() >= 2) {
    con.writeln("caller: a key starts the child");
    con.read_key();
    if (!machine.launcher.run_and_wait(args[1], {args.begin() + 2, args.end()})) con.writeln("not started");
    con.read_key();
    con.writeln("caller again");
    con.read_key();
  } else if (args[0] == "scroll") {
    scroll(con);
  } else if (args[0] == "overflow") {
    con.writeln("overflowing");
    return recurse(0, static_cast<int>(machine.arguments.size()) << 30);
  } else if (args[0] == "linger") {
    con.writeln("a key, then a pause");
    con.read_key();
    con.writeln("pausing");
    con.pause(1500);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return platform::program_main(argc, argv,
                                {.name = "terminal_probe",
                                 .body = probe,
                                 .help = "Probes the terminal backend for the end-to-end tests.",
                                 .stack_bytes = 1 << 20,
                                 .parameters = platform::Parameters::as_given});
}
