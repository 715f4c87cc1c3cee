#pragma once
// The console's backends for a Windows process: the screen drawn in the console window's
// cells, or plain text for a pipe or a file.
#include <string>
#include <string_view>

#include <array>
#include <windows.h>

#include "platform/console.h"
#include "platform/plain_output.h"
#include "platform/windows/keyboard.h"

namespace platform {

// What both backends share: the keyboard, the pauses, the hand-over of the console to
// another program and the end of the process.
class ProcessBackend : public ConsoleBackend {
 public:
  int next_byte(int timeout_ms) override { return keyboard_.next(timeout_ms); }
  bool keyboard_is_terminal() const override { return keyboard_.is_console(); }
  void pause(int ms) override;
  void drop_line_feed() override { keyboard_.drop_if_next('\n'); }
  void hand_over_terminal() override;
  void take_back_terminal() override;
  [[noreturn]] void end_program(int status) override;

 protected:
  ProcessBackend() = default;
  // Writes the output still held back; the process ends next.
  virtual void flush_before_end() {}

  Keyboard keyboard_;
};

// Keyboard and output both the console. The model's cells are written into the console
// window's cells, their attributes being the console's own (the classic cell calls, which
// every Windows console has, escape sequences or not). A window smaller than 80x25 gets a
// one-row notice and the program waits until it is large enough, dropping the keys typed
// meanwhile; a size change repaints.
class ConsoleWindowBackend final : public ProcessBackend {
 public:
  explicit ConsoleWindowBackend(bool colors);
  ~ConsoleWindowBackend() override;
  ConsoleWindowBackend(const ConsoleWindowBackend&) = delete;
  ConsoleWindowBackend& operator=(const ConsoleWindowBackend&) = delete;

  void present(const Screen& screen) override;
  int next_byte(int timeout_ms) override;
  void take_back_terminal() override;

 private:
  // The visible window's top-left cell in the console's buffer, after waiting for room.
  COORD origin();
  void wait_for_room();
  WORD attributes(std::uint8_t attr) const;

  bool colors_;
  bool repaint_ = true;  // the window's cells are not known
  COORD origin_{};
  std::array<std::array<Cell, Screen::kCols>, Screen::kRows> painted_{};
  const Screen* shown_ = nullptr;  // what a repaint during a key wait paints
};

// Readable text without escape sequences; the same bytes (UTF-8) as on Linux into a pipe or
// a file, the same letters through the console's own text calls.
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

// The way the programs write to standard output: UTF-16 to a console, the bytes themselves
// to anything else. False when the output fails.
bool write_output(std::string_view utf8);

}  // namespace platform
