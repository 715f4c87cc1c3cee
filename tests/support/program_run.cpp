#include "support/program_run.h"

#include "platform/console.h"
#include "platform/cp852.h"
#include "platform/random.h"
#include "platform/test_backend.h"

namespace testing_support {

std::string utf8_row(const platform::Screen& screen, int y) { return platform::cp852_to_utf8(screen.row_text(y)); }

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

ProgramRun run_program(platform::ProgramBody body, std::string_view typed, platform::Clock& clock) {
  platform::TestBackend backend(typed);
  platform::Console console(backend);
  platform::Random random;
  platform::Machine machine{console, clock, random};
  ProgramRun run;
  try {
    run.status = body(machine);
  } catch (const platform::ProgramEnded& end) {
    run.status = end.status;
  }
  run.screen = console.screen();
  return run;
}

}  // namespace testing_support
