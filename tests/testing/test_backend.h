#pragma once
// The console backend of in-process tests and fuzz targets: typed bytes from a script, the
// screen model out, and a record of what the console wrote, how long it paused and what the
// screen showed at each key wait.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace test_doubles {

// Thrown by the test backend where a real program would end its process.
struct ProgramEnded {
  int status;
};

class TestBackend final : public platform::ConsoleBackend {
 public:
  // Whether the script stands for a person at a terminal or for piped bytes.
  enum class Keyboard { terminal, piped };
  // Stands for a key read in `seen`.
  static constexpr int kKeyRead = -1;

  // `typed`: the bytes a user types, UTF-8, "\r" or "\n" for Enter.
  explicit TestBackend(std::string_view typed = {}, Keyboard keyboard = Keyboard::terminal)
      : input_(typed), keyboard_(keyboard) {}

  // After the script, this byte for ever (a key held down) in place of the end of input.
  void repeat_after_script(std::uint8_t byte) { filler_ = byte; }
  // Keeps the screen of every key wait in `key_waits`.
  void record_key_waits() { recording_ = true; }

  void wrote(std::uint8_t byte, platform::PutEffect) override { seen.push_back(byte); }
  void present(const platform::Screen& screen) override { shown_ = &screen; }
  int next_byte(int timeout_ms) override {
    if (on_key_wait) on_key_wait();
    if (recording_ && shown_ != nullptr) key_waits.push_back(*shown_);
    if (next_ < input_.size()) return key_read(static_cast<unsigned char>(input_[next_++]));
    if (filler_ >= 0) return key_read(filler_);
    return timeout_ms >= 0 ? kTimedOut : kEndOfInput;
  }
  bool keyboard_is_terminal() const override { return keyboard_ == Keyboard::terminal; }
  void pause(int ms) override { pauses.push_back(ms); }  // recorded, never waited
  [[noreturn]] void end_program(int status) override { throw ProgramEnded{status}; }

  // The bytes the console wrote, with kKeyRead where a keyboard byte was taken.
  std::vector<int> seen;
  std::vector<int> pauses;
  // key_waits[k]: the screen while the program waited for byte k of the script.
  std::vector<platform::Screen> key_waits;
  // Called at each key wait, before the byte is read.
  std::function<void()> on_key_wait;

 private:
  int key_read(int byte) {
    seen.push_back(kKeyRead);
    return byte;
  }

  std::string input_;
  std::size_t next_ = 0;
  Keyboard keyboard_;
  int filler_ = -1;
  bool recording_ = false;
  const platform::Screen* shown_ = nullptr;
};

}  // namespace test_doubles
