#pragma once
// The launcher of in-process tests: records what would have been started.
#include <string>
#include <string_view>
#include <vector>

#include "platform/launcher.h"

namespace test_doubles {

class RecordingLauncher final : public platform::Launcher {
 public:
  struct Start {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const Start&) const = default;
  };
  bool run_and_wait(std::string_view program, const std::vector<std::string>& arguments) override {
    started.push_back({std::string(program), arguments});
    return starts;
  }
  std::vector<Start> started;
  bool starts = true;  // false: as if the program could not be started
};

}  // namespace test_doubles
