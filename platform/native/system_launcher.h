#pragma once
// Start of another program as a process of its own, waiting for its end.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "platform/launcher.h"

namespace platform {

class Console;

// The program is looked up next to the running executable first, then on PATH; the console
// hands the terminal over while it runs. Where the system allows, the started program ends
// with this one however this one ends, SIGKILL included; one stopped alone is ended, so that
// the wait ends and this one takes the terminal back.
class SystemLauncher final : public Launcher {
 public:
  explicit SystemLauncher(Console& console) : console_(console) {}
  bool run_and_wait(std::string_view program, const std::vector<std::string>& arguments) override;

 private:
  Console& console_;
};

// The program this one started and waits for, so that a signal ending this one ends it too:
// a `kill` of the converter alone would otherwise leave it waiting for its lister.
namespace started_program {
// The started program's process, 0 once it has ended.
void set(pid_t pid);
// Sends the signal on to the started program, if one runs. Safe in a signal handler.
void forward(int sig);
}  // namespace started_program

}  // namespace platform
