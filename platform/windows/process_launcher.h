#pragma once
// Start of another program as a process of its own, in the same console, waiting for its end.
#include <string>
#include <string_view>
#include <vector>

#include "platform/launcher.h"

namespace platform {

class Console;

// The program is looked up next to the running executable first, then where Windows looks for
// programs (the system's folders, PATH); the console hands itself over while it runs.
class ProcessLauncher final : public Launcher {
 public:
  explicit ProcessLauncher(Console& console) : console_(console) {}
  bool run_and_wait(std::string_view program, const std::vector<std::string>& arguments) override;

 private:
  Console& console_;
};

}  // namespace platform
