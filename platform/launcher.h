#pragma once
// Start of another program in the same console and current folder, waiting for its end.
// Never through a shell: every argument reaches the program whole, whatever bytes it holds.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace platform {

class Console;

class Launcher {
 public:
  virtual ~Launcher() = default;
  // `program` is a program name without a folder; trailing blanks and an ".exe" ending are
  // dropped. A program that cannot be started is passed over: nothing is reported.
  virtual void run_and_wait(std::string_view program, const std::vector<std::string>& arguments) = 0;
};

// The program is looked up next to the running executable first, then on PATH; the console
// hands the terminal over while it runs.
class SystemLauncher final : public Launcher {
 public:
  explicit SystemLauncher(Console& console) : console_(console) {}
  void run_and_wait(std::string_view program, const std::vector<std::string>& arguments) override;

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

// The executable's name as the system knows it: no trailing blanks, no ".exe" ending.
std::string executable_name(std::string_view program);

}  // namespace platform
