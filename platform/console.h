#pragma once
// The text console of the programs: the screen model, the backend that shows it and
// feeds keys, and the typed-line input that number prompts read their tokens from.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/key_decoder.h"
#include "platform/line_editor.h"
#include "platform/screen.h"
#include "platform/stop_numbers.h"

namespace platform {

class ConsoleBackend {
 public:
  static constexpr int kEndOfInput = -1;
  static constexpr int kTimedOut = -2;

  virtual ~ConsoleBackend() = default;
  // Each byte the console wrote, after the model took it.
  virtual void wrote(std::uint8_t /*byte*/, PutEffect /*effect*/) {}
  // Makes the model visible now; called after every console operation.
  virtual void present(const Screen& screen) = 0;
  // The next keyboard byte, waiting at most timeout_ms (negative: no limit).
  virtual int next_byte(int timeout_ms) = 0;
  // True when a person types the keys and sees them echoed; false for piped bytes.
  virtual bool keyboard_is_terminal() const { return false; }
  virtual void pause(int ms) = 0;
  // Around the run of another program in the same terminal: the terminal in the modes it had
  // before this program, then back in this program's modes.
  virtual void hand_over_terminal() {}
  // A LF that is the keyboard's next byte, already there, is dropped: it ends the line of a CR.
  virtual void drop_line_feed() {}
  virtual void take_back_terminal() {}
  // Ends the program with this status, the terminal restored.
  [[noreturn]] virtual void end_program(int status) = 0;
};

class Console {
 public:
  explicit Console(ConsoleBackend& backend);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void clear_screen();
  void set_window(int left, int top, int right, int bottom);
  void go_to(int x, int y);
  int where_x() const { return screen_.where_x(); }
  int where_y() const { return screen_.where_y(); }
  void text_color(int color);
  void text_background(int color);
  void high_video();
  void low_video();

  // Texts are code-page-852 bytes.
  void write(std::string_view text);
  void write_char(std::uint8_t byte);
  void writeln(std::string_view text = {});
  // Every byte as its symbol, also the controls that write() obeys (CR, LF, backspace, the
  // bell): a file name in a title shows what it holds and moves no cursor.
  void write_symbols(std::string_view text);
  // Numbers right-aligned in a field of at least width characters.
  void write_int(std::int64_t value, int width = 0);
  void write_uint(std::uint64_t value, int width = 0);
  void write_fixed(double value, int width, int decimals);

  // One key without echo; a key of two codes gives the second on the next call. A key
  // whose character code page 852 lacks reads as '?'.
  int read_key();
  // The next token of typed input: characters up to a blank or control character.
  // Blank and empty lines are skipped; a new line is read, with echo, only when needed.
  // A piped line longer than a typed line can be gives only the tokens that fit whole.
  std::string read_token();
  // One whole typed line, with echo, exactly as typed (code page 852), at most `capacity`
  // characters; what was left of an earlier line is dropped.
  std::string read_text_line(std::size_t capacity = LineEditor::kMaxLength);
  // Drops what is left of the current typed line.
  void discard_line() { pending_line_.clear(); }
  void pause(int ms) { backend_.pause(ms); }
  // A CR LF stays one line end when the CR was this program's last key.
  void hand_over_terminal() {
    if (decoder_.forget_cr()) backend_.drop_line_feed();
    backend_.hand_over_terminal();
  }
  void take_back_terminal() { backend_.take_back_terminal(); }

  // Writes "Runtime error N at $ADDR" (and a line of explanation) and ends the program.
  // The address is that of the caller unless `place` names another.
  [[noreturn]] void error_stop(int code, std::string_view explanation = {}, const void* place = nullptr);

  const Screen& screen() const { return screen_; }

 private:
  void put(std::uint8_t byte);
  void put_symbol(std::uint8_t byte);
  void present() { backend_.present(screen_); }
  // The next key, or ConsoleBackend::kEndOfInput.
  int next_key();
  [[noreturn]] void end_of_input();
  // One typed line into the editor, with echo; input that ends after a part of a line ends it.
  void edit_line(std::size_t capacity = LineEditor::kMaxLength);
  void echo(LineEditor::Echo what);
  void step_back();

  ConsoleBackend& backend_;
  Console* outer_;
  Screen screen_;
  KeyDecoder decoder_;
  std::deque<int> keys_;
  bool scan_code_waiting_ = false;
  LineEditor editor_;
  std::string pending_line_;
};

// Ends the program through the console in use, for failures found outside it (error 201).
[[noreturn]] void runtime_error(int code);
// The same, telling `place` as the address where the failure happened.
[[noreturn]] void runtime_error_at(int code, const void* place);
// "Runtime error N at $ADDR", the one form of every error stop; place is where it came from.
std::string error_stop_text(int code, const void* place);

}  // namespace platform
