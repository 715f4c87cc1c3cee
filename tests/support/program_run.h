#pragma once
// Runs a program body in process against the test console.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "testing/memory_folder.h"
#include "testing/recording_launcher.h"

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
  // The folder after the run, and the programs the run would have started.
  std::map<std::string, std::string> files;
  std::vector<test_doubles::RecordingLauncher::Start> started;
};

struct RunOptions {
  // What the user types, UTF-8, "\r" or "\n" for Enter.
  std::string typed;
  platform::Clock* clock = nullptr;  // nullptr: a controlled clock of its own
  std::vector<std::string> arguments;
  // The program's file options ("--csv"), read from the arguments as its main reads them.
  std::vector<std::string_view> file_options;
  test_doubles::MemoryFolder* folder = nullptr;  // nullptr: an empty folder of its own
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

// Row y of the screen, its code page 852 as UTF-8.
std::string utf8_row(const platform::Screen& screen, int y);

}  // namespace testing_support
