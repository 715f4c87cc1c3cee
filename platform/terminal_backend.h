#pragma once
// The console on a real terminal: raw keyboard, ANSI output, the terminal restored on every
// way out (normal end, error stop, Ctrl-C, termination signals and crashes).
#include "platform/ansi_renderer.h"
#include "platform/console.h"
#include "platform/fd_io.h"

#include <unistd.h>

namespace platform {

class TerminalBackend final : public ConsoleBackend {
 public:
  explicit TerminalBackend(bool colors);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void present(const Screen& screen) override;
  int next_byte(int timeout_ms) override;
  bool keyboard_is_terminal() const override { return keyboard_.is_terminal(); }
  void hand_over_terminal() override { keyboard_.give_back(); }
  void pause(int ms) override;
  [[noreturn]] void end_program(int status) override;

 private:
  AnsiRenderer renderer_;
  KeyboardReader keyboard_{STDIN_FILENO};
};

// Output for pipes and scripts: readable text, no escape sequences.
class PlainBackend final : public ConsoleBackend {
 public:
  PlainBackend();
  ~PlainBackend() override;
  PlainBackend(const PlainBackend&) = delete;
  PlainBackend& operator=(const PlainBackend&) = delete;

  void wrote(std::uint8_t byte, PutEffect effect) override;
  void present(const Screen& screen) override;
  int next_byte(int timeout_ms) override;
  bool keyboard_is_terminal() const override { return keyboard_.is_terminal(); }
  void hand_over_terminal() override { keyboard_.give_back(); }
  void pause(int ms) override;
  [[noreturn]] void end_program(int status) override;

 private:
  std::string out_;
  KeyboardReader keyboard_{STDIN_FILENO};
};

}  // namespace platform
