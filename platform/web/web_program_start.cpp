#include "platform/web/web_program_start.h"

#include <memory>

#include "platform/launcher.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_folder.h"

namespace platform {
namespace {

// Another program in the same worker and folder, on a console of its own.
class WebLauncher final : public Launcher {
 public:
  WebLauncher(Console& console, ProgramLookup lookup) : console_(console), lookup_(lookup) {}
  void run_and_wait(std::string_view program, const std::vector<std::string>& arguments) override {
    const ProgramBody body = lookup_(executable_name(program));
    if (body == nullptr) return;
    console_.hand_over_terminal();
    start_in_browser(body, arguments, lookup_);
    console_.take_back_terminal();
  }

 private:
  Console& console_;
  ProgramLookup lookup_;
};

// Everything a run uses lives on the heap: when the browser's stack runs out, the worker
// unwinds past the run and still reports the error stop through this console.
struct Run {
  explicit Run(const std::vector<std::string>& args, ProgramLookup lookup)
      : console(backend), arguments(args), launcher(console, lookup) {}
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

int start_in_browser(ProgramBody body, const std::vector<std::string>& arguments, ProgramLookup lookup) {
  const auto run = std::make_unique<Run>(arguments, lookup);
  return body(run->machine);
}

}  // namespace platform
