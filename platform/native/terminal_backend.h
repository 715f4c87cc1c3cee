#pragma once
// The console's backends for a real process: the keyboard a terminal in raw mode wherever it is
// one, the output either drawn on a terminal with ANSI sequences or written as plain text.
#include <string>
#include <unistd.h>

#include "platform/ansi_renderer.h"
#include "platform/console.h"
#include "platform/plain_output.h"
#include "platform/posix/fd_io.h"

namespace platform {

// What both backends of a real process share: the keyboard on standard input, the pauses, the
// hand-over of the terminal to another program and the end of the process.
class ProcessBackend : public ConsoleBackend {
 public:
  int next_byte(int timeout_ms) override { return keyboard_.next(timeout_ms); }
  bool keyboard_is_terminal() const override { return keyboard_.is_terminal(); }
  void pause(int ms) override;
  void drop_line_feed() override { keyboard_.drop_if_next('\n'); }
  void hand_over_terminal() override;
  void take_back_terminal() override;
  [[noreturn]] void end_program(int status) override;

 protected:
  ProcessBackend() = default;
  // Writes the output still held back; the process ends next.
  virtual void flush_before_end() {}

  KeyboardReader keyboard_{STDIN_FILENO};
};

// Keyboard and output both a terminal. A window smaller than 80x25 gets a one-row notice and
// the program waits until it is large enough, dropping the keys typed meanwhile; any resize
// and a continue after a stop repaint.
class TerminalBackend final : public ProcessBackend {
 public:
  explicit TerminalBackend(bool colors);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void present(const Screen& screen) override;
  int next_byte(int timeout_ms) override;
  void take_back_terminal() override;

 private:
  void wait_for_room();
  void send(std::string_view bytes);

  AnsiRenderer renderer_;
  const Screen* shown_ = nullptr;  // what a repaint during a key wait paints
};

// Output for pipes, files, scripts and TERM=dumb: readable text, no escape sequences.
class PlainBackend final : public ProcessBackend {
 public:
  PlainBackend();
  ~PlainBackend() override;
  PlainBackend(const PlainBackend&) = delete;
  PlainBackend& operator=(const PlainBackend&) = delete;

  void wrote(std::uint8_t byte, PutEffect effect) override { output_.wrote(byte, effect); }
  void present(const Screen& screen) override;

 private:
  void flush_before_end() override;

  PlainOutput output_;
};

}  // namespace platform
