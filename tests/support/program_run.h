#pragma once
// Runs a program body, or parts of a program, in process on the test doubles.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/console.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "testing/controlled_clock.h"
#include "testing/memory_folder.h"
#include "testing/recording_launcher.h"
#include "testing/test_backend.h"

namespace testing_support {

struct ProgramRun {
  int status = -1;
  platform::Screen screen;

  // Row y (1-based) in UTF-8, trailing blanks removed.
  std::string row(int y) const;
  // Rows from..to, for comparing against an expected screen.
  std::vector<std::string> rows(int from, int to) const;
  std::string screen_text() const;
  std::uint8_t attr(int x, int y) const { return screen.cell(x, y).attr; }
  // The memory folder after the run (empty for another folder), and the programs the run
  // would have started.
  std::map<std::string, std::string> files;
  std::vector<test_doubles::RecordingLauncher::Start> started;
  // key_waits[k]: the screen while the program waited for byte k of the script.
  std::vector<platform::Screen> key_waits;
};

struct RunOptions {
  // What the user types, UTF-8, "\r" or "\n" for Enter.
  std::string typed;
  test_doubles::TestBackend::Keyboard keyboard = test_doubles::TestBackend::Keyboard::terminal;
  // A byte typed for ever after the script (a key held down); -1: the end of input.
  int held_key = -1;
  platform::Clock* clock = nullptr;  // nullptr: a controlled clock of its own
  std::vector<std::string> arguments;
  // The program's file options ("--csv"), read from the arguments as its main reads them.
  std::vector<std::string_view> file_options;
  platform::Folder* folder = nullptr;  // nullptr: an empty memory folder of its own
  // Where the machine shows a table's chart as it grows; none when empty.
  std::function<void(const std::string& svg)> show_chart;
  // Where it shows a recursion's call tree as its block appears; none when empty.
  std::function<void(const std::string& svg)> show_call_tree;
  // Off where a run may wait for keys by the thousand (the fuzz targets).
  bool record_key_waits = true;
};

// The machine of one in-process run on the test doubles, for a program body or for the parts
// of a program built on `machine`. Throws std::invalid_argument for a command line that the
// program's main would refuse.
class ProgramRunner {
 public:
  explicit ProgramRunner(const RunOptions& options);
  ProgramRunner(const ProgramRunner&) = delete;
  ProgramRunner& operator=(const ProgramRunner&) = delete;

  // Runs `part` on the machine: its status, also of an error stop; 0 for a part without one.
  template <class Part>
  int run(Part&& part) {
    try {
      if constexpr (std::is_void_v<std::invoke_result_t<Part&, platform::Machine&>>) {
        part(machine);
        return 0;
      } else {
        return part(machine);
      }
    } catch (const test_doubles::ProgramEnded& end) {
      return end.status;
    }
  }
  // The screen, the folder and the starts so far, with `status`.
  ProgramRun outcome(int status) const;

  test_doubles::TestBackend backend;
  platform::Console console{backend};

 private:
  test_doubles::ControlledClock own_clock_;
  test_doubles::MemoryFolder own_folder_;
  platform::CommandLine command_line_;

 public:
  platform::Clock& clock;
  platform::Random random;
  platform::Folder& folder;
  test_doubles::RecordingLauncher launcher;
  platform::Machine machine;
};

// A program that reads past the typed script ends with the end-of-input error stop.
ProgramRun run_program(platform::ProgramBody body, const RunOptions& options);
ProgramRun run_program(platform::ProgramBody body, std::string_view typed, platform::Clock& clock);
// A lister started with the one parameter `name`, a file of that name holding `contents`.
ProgramRun run_lister(platform::ProgramBody body, const std::string& name, const std::string& contents,
                      const std::string& typed);

// A title as the programs centre it: right-aligned in a field of (its length div 2) + 40
// characters, the length counted in characters of the UTF-8 text.
std::string centred(const std::string& utf8_title);

// The centred header of a lister's page.
std::string page_header(const std::string& name, int page);

// A text file of the lines "sor <from>" to "sor <to>".
std::string lines(int from, int to);

// The run ended at a key wait on row y: the end of the typed script stopped it there.
bool waits_for_a_key_on(const ProgramRun& run, int y);

// Row y (1-based) of a screen in UTF-8, trailing blanks removed.
std::string utf8_row(const platform::Screen& screen, int y);

}  // namespace testing_support
