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
  // Whether the script stands for a person at a terminal or for piped bytes.
  enum class Keyboard { terminal, piped };

  // `typed`: the bytes a user types, UTF-8, "\r" or "\n" for Enter.
  explicit TestBackend(std::string_view typed = {}, Keyboard keyboard = Keyboard::terminal)
      : input_(typed), keyboard_(keyboard) {}

  void present(const Screen&) override {}
  int next_byte(int) override {
    if (next_ >= input_.size()) return kEndOfInput;
    return static_cast<unsigned char>(input_[next_++]);
  }
  bool keyboard_is_terminal() const override { return keyboard_ == Keyboard::terminal; }
  void pause(int) override {}  // tests never wait
  [[noreturn]] void end_program(int status) override { throw ProgramEnded{status}; }

 private:
  std::string input_;
  std::size_t next_ = 0;
  Keyboard keyboard_;
};

}  // namespace platform
