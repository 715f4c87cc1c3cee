#include "platform/windows/console_backends.h"

#include <cstdlib>
#include <windows.h>

#include "platform/cp852.h"
#include "platform/windows/console_session.h"
#include "platform/windows/utf16.h"

namespace platform {
namespace {

bool output_is_console() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

bool write_bytes(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

// The output cannot take more: the error stop goes to standard error, the only place left.
[[noreturn]] __attribute__((noinline)) void fail_output() {
  console_session::restore();
  const std::string line = error_stop_text(stop_number::kWriteError, __builtin_return_address(0)) + "\r\n";
  write_bytes(GetStdHandle(STD_ERROR_HANDLE), line);
  _exit(stop_number::kWriteError);
}

// Whether the window holds the 80x25 screen; a size the console does not report counts as enough.
struct WindowSize {
  int cols = 0, rows = 0;
  bool fits() const { return cols == 0 || rows == 0 || (cols >= Screen::kCols && rows >= Screen::kRows); }
};

// The visible window, not the buffer behind it, which may be far longer.
WindowSize window_size() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return {};
  return {info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
}

}  // namespace

bool write_output(std::string_view utf8) {
  if (output_is_console()) return console_session::write(widen(utf8));
  return write_bytes(GetStdHandle(STD_OUTPUT_HANDLE), utf8);
}

void ProcessBackend::pause(int ms) { Sleep(ms < 0 ? 0 : static_cast<DWORD>(ms)); }

void ProcessBackend::hand_over_terminal() { console_session::hand_over(); }

void ProcessBackend::take_back_terminal() {
  if (!console_session::take_back()) end_program(stop_number::kInterrupted);
}

void ProcessBackend::end_program(int status) {
  flush_before_end();
  console_session::restore();
  _exit(status);
}

ConsoleWindowBackend::ConsoleWindowBackend(bool colors) : renderer_(colors) { wait_for_room(); }

ConsoleWindowBackend::~ConsoleWindowBackend() { console_session::restore(); }

void ConsoleWindowBackend::send(std::string_view bytes) {
  if (!console_session::write(widen(bytes))) fail_output();
}

// Until the window holds the screen, one row says how large it must be; Ctrl-C still ends
// it. Keys typed meanwhile were meant for no screen anyone saw: they are dropped.
void ConsoleWindowBackend::wait_for_room() {
  WindowSize size = window_size();
  if (size.fits()) return;
  for (; !size.fits(); size = window_size()) {
    console_session::set_mid_line(true);
    send(AnsiRenderer::small_window_notice(size.cols, size.rows));
    renderer_.repaint();
    // A size change comes as an event; a console that sends none is asked again now and then.
    keyboard_.wait_for_event(250);
  }
  keyboard_.drop_typed();
  keyboard_.resized();
}

void ConsoleWindowBackend::present(const Screen& screen) {
  shown_ = &screen;
  if (keyboard_.resized()) {
    wait_for_room();
    renderer_.repaint();
  }
  const bool mid_line = screen.cursor_x() != 1;
  if (mid_line) console_session::set_mid_line(true);
  send(renderer_.render(screen));
  if (!mid_line) console_session::set_mid_line(false);
}

int ConsoleWindowBackend::next_byte(int timeout_ms) {
  for (;;) {
    const int byte = keyboard_.next(timeout_ms);
    if (byte != kTimedOut || !keyboard_.resized()) return byte;
    if (shown_ != nullptr) {
      wait_for_room();
      renderer_.repaint();
      present(*shown_);
    }
  }
}

void ConsoleWindowBackend::take_back_terminal() {
  ProcessBackend::take_back_terminal();
  renderer_.forget();  // what the other program left stays until this one's output replaces it
}

PlainBackend::PlainBackend() : console_(output_is_console()) {}

PlainBackend::~PlainBackend() {
  write_output(out_);
  console_session::restore();
}

void PlainBackend::wrote(std::uint8_t byte, PutEffect effect) {
  if (effect.symbol) append_utf8(out_, cp852_glyph(byte));
  if (effect.line_feed) out_ += '\n';
  if (byte == '\b' && !effect.symbol && console_) out_ += '\b';
}

void PlainBackend::present(const Screen&) {
  if (out_.empty()) return;
  console_session::set_mid_line(out_.back() != '\n');
  if (!write_output(out_)) fail_output();
  out_.clear();
}

void PlainBackend::flush_before_end() {
  if (!write_output(out_)) fail_output();
}

}  // namespace platform
