#pragma once
// The console backend of in-process tests: typed bytes from a script, the screen model out.
#include <string>
#include <string_view>

#include "platform/console.h"

namespace platform {

// Thrown by the test backend where a real program would end its process.
struct ProgramEnded {
  int status;
};

class TestBackend final : public ConsoleBackend {
 public:
  explicit TestBackend(std::string_view typed = {}) : input_(typed) {}

  // Adds bytes as a user types them (UTF-8, "\r" or "\n" for Enter).
  void type(std::string_view bytes) { input_ += bytes; }
  int paused_ms() const { return paused_ms_; }

  void present(const Screen&) override {}
  int next_byte(int) override {
    if (next_ >= input_.size()) return kEndOfInput;
    return static_cast<unsigned char>(input_[next_++]);
  }
  void pause(int ms) override { paused_ms_ += ms; }
  [[noreturn]] void end_program(int status) override { throw ProgramEnded{status}; }

 private:
  std::string input_;
  std::size_t next_ = 0;
  int paused_ms_ = 0;
};

}  // namespace platform
