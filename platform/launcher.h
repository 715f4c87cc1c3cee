#pragma once
// Start of another program in the same console and current folder, waiting for its end.
// Never through a shell: every argument reaches the program whole, whatever bytes it holds.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // `program` is a program name without a folder; trailing blanks and an ".exe" ending are
  // dropped. False when the program could not be started; the caller tells the user.
  virtual bool run_and_wait(std::string_view program, const std::vector<std::string>& arguments) = 0;
};

// The executable's name as the system knows it: no trailing blanks, no ".exe" ending.
std::string executable_name(std::string_view program);

}  // namespace platform
