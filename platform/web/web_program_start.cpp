#include "platform/web/web_program_start.h"

#include <emscripten.h>

#include <memory>

#include "platform/launcher.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_folder.h"

// The page says which program runs: a converter's lister while it runs, then the converter.
EM_JS(void, web_program_runs, (const char* name, int runs), { self.edition.programRuns(UTF8ToString(name), runs); });

namespace platform {
namespace {

// Another program in the same worker and folder, on a console of its own.
class WebLauncher final : public Launcher {
 public:
  WebLauncher(Console& console, ProgramLookup lookup, std::uint32_t deepest_recursion)
      : console_(console), lookup_(lookup), deepest_recursion_(deepest_recursion) {}
  void run_and_wait(std::string_view program, const std::vector<std::string>& arguments) override {
    const std::string name = executable_name(program);
    const ProgramBody body = lookup_(name);
    if (body == nullptr) return;
    console_.hand_over_terminal();
    web_program_runs(name.c_str(), 1);
    start_in_browser(body, arguments, lookup_, deepest_recursion_);
    web_program_runs(name.c_str(), 0);
    console_.take_back_terminal();
  }

 private:
  Console& console_;
  ProgramLookup lookup_;
  std::uint32_t deepest_recursion_;
};

// Everything a run uses lives on the heap: when the browser's stack runs out, the worker
// unwinds past the run and still reports the error stop through this console.
struct Run {
  Run(const std::vector<std::string>& args, ProgramLookup lookup, std::uint32_t deepest_recursion)
      : console(backend), arguments(args), launcher(console, lookup, deepest_recursion) {
    machine.deepest_recursion = deepest_recursion;
  }
  WebBackend backend;
  Console console;
  WebClock clock;
  Random random;
  std::vector<std::string> arguments;
  WebFolder folder;
  WebLauncher launcher;
  Machine machine{console, clock, random, arguments, folder, launcher};
};

}  // namespace

int start_in_browser(ProgramBody body, const std::vector<std::string>& arguments, ProgramLookup lookup,
                     std::uint32_t deepest_recursion) {
  const auto run = std::make_unique<Run>(arguments, lookup, deepest_recursion);
  return body(run->machine);
}

}  // namespace platform
