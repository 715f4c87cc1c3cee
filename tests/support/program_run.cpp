/*
 * Plays a program body in process and hands back what it left behind. ProgramRunner builds the
 * machine from the options, its run gives the status even when the program ends early, and outcome
 * copies the screen, files and starts into a ProgramRun. The lister and the typed-script entry
 * points only fill in options for the general run_program. The text helpers build expected rows to
 * compare with that result.
 */
#include "support/program_run.h"

#include <stdexcept>

#include "platform/cp852.h"

namespace testing_support {

std::string utf8_row(const platform::Screen& screen, int y) { return platform::cp852_to_utf8(screen.row_text(y)); }

ProgramRun run_lister(platform::ProgramBody body, const std::string& name, const std::string& contents,
                      const std::string& typed) {
  // The options hold only a pointer to this folder, so it has to live until run_program returns;
  // the result carries its own copy of the files.
  test_doubles::MemoryFolder folder;
  folder.files[name] = contents;
  RunOptions options;
  options.typed = typed;
  options.arguments = {name};
  options.folder = &folder;
  return run_program(body, options);
}

std::string centred(const std::string& utf8_title) {
  std::size_t length = 0;
  // UTF-8 continuation bytes (10xxxxxx) are not counted, so the two bytes of "á" make one
  // character.
  for (char c : utf8_title) length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  // A title of 11 characters gets a field of 5 + 40 = 45, hence 34 blanks before it. From 80
  // characters on there are none, and the test below keeps the unsigned difference from wrapping.
  const std::size_t field = length / 2 + 40;
  return std::string(field > length ? field - length : 0, ' ') + utf8_title;
}

std::string page_header(const std::string& name, int page) {
  return centred("\"" + name + "\"-listázás -- " + std::to_string(page));
}

std::string lines(int from, int to) {
  std::string text;
  // lines(3, 4) gives "sor 3\r\nsor 4\r\n"; a `from` above `to` gives an empty text.
  for (int i = from; i <= to; ++i) text += "sor " + std::to_string(i) + "\r\n";
  return text;
}

bool waits_for_a_key_on(const ProgramRun& run, int y) {
  // The status tells that the script ran out, the row of the message at which wait it did.
  return run.status == 100 && run.row(y).rfind("Runtime error 100", 0) == 0;
}

std::string ProgramRun::row(int y) const { return utf8_row(screen, y); }

std::vector<std::string> ProgramRun::rows(int from, int to) const {
  std::vector<std::string> out;
  for (int y = from; y <= to; ++y) out.push_back(row(y));
  return out;
}

std::string ProgramRun::screen_text() const {
  std::string text;
  for (int y = 1; y <= platform::Screen::kRows; ++y) text += row(y) + "\n";
  return text;
}

namespace {

platform::CommandLine accepted_command_line(const RunOptions& options) {
  // The parameters as they are: the checks against the process's own descriptors and of the
  // options a program does not know are its main's.
  platform::CommandLine line =
      platform::read_command_line(options.file_options, options.arguments, platform::Parameters::as_given);
  if (!line.problem.empty()) throw std::invalid_argument("a command line the program's main refuses: " + line.problem);
  return line;
}

}  // namespace

// Members are set up in the order of their declaration, not of this list: the own clock, the own
// folder and the command line must stay declared before the references and the machine that use
// them.
ProgramRunner::ProgramRunner(const RunOptions& options)
    : backend(options.typed, options.keyboard),
      command_line_(accepted_command_line(options)),
      clock(options.clock != nullptr ? *options.clock : own_clock_),
      folder(options.folder != nullptr ? *options.folder : own_folder_),
      machine{console, clock, random, command_line_.arguments, folder, launcher, command_line_.files} {
  machine.show_chart = options.show_chart;
  machine.show_call_tree = options.show_call_tree;
  if (options.held_key >= 0) backend.repeat_after_script(static_cast<std::uint8_t>(options.held_key));
  if (options.record_key_waits) backend.record_key_waits();
}

// Everything is copied, so an outcome can be taken between two parts and the runner used further.
ProgramRun ProgramRunner::outcome(int status) const {
  ProgramRun run;
  run.status = status;
  run.screen = console.screen();
  if (const auto* memory = dynamic_cast<const test_doubles::MemoryFolder*>(&folder)) run.files = memory->files;
  run.started = launcher.started;
  run.key_waits = backend.key_waits;
  return run;
}

ProgramRun run_program(platform::ProgramBody body, const RunOptions& options) {
  ProgramRunner runner(options);
  // An error stop arrives here as a status, not as an exception, so the screen is still collected
  // after it.
  const int status = runner.run(body);
  return runner.outcome(status);
}

ProgramRun run_program(platform::ProgramBody body, std::string_view typed, platform::Clock& clock) {
  RunOptions options;
  options.typed = typed;
  options.clock = &clock;
  return run_program(body, options);
}

}  // namespace testing_support
