#include "platform/windows/console_backends.h"

#include <cstdlib>
#include <windows.h>

#include "platform/ansi_renderer.h"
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
  const std::string line = error_stop_text(stop_number::kWriteError, __builtin_return_address(0)) + "\n";
  write_bytes(GetStdHandle(STD_ERROR_HANDLE), line);
  _exit(stop_number::kWriteError);
}

// The visible window, not the buffer behind it, which may be far longer; a size the console
// does not report counts as enough.
struct WindowPlace {
  int cols = 0, rows = 0;
  COORD origin{};
  bool fits() const { return cols == 0 || rows == 0 || (cols >= Screen::kCols && rows >= Screen::kRows); }
};

WindowPlace window_place() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return {};
  return {info.srWindow.Right - info.srWindow.Left + 1,
          info.srWindow.Bottom - info.srWindow.Top + 1,
          {info.srWindow.Left, info.srWindow.Top}};
}

// The notice's text, without the sequences that clear a terminal before it.
std::wstring notice_text(int cols, int rows) {
  const std::string notice = AnsiRenderer::small_window_notice(cols, rows);
  return widen(std::string_view(notice).substr(notice.rfind("\x1b[H") + 3));
}

void clear_window(const WindowPlace& place) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  for (SHORT row = 0; row < place.rows; ++row) {
    const COORD start{place.origin.X, static_cast<SHORT>(place.origin.Y + row)};
    DWORD done = 0;
    FillConsoleOutputCharacterW(output, L' ', static_cast<DWORD>(place.cols), start, &done);
    FillConsoleOutputAttribute(output, 0x07, static_cast<DWORD>(place.cols), start, &done);
  }
  SetConsoleCursorPosition(output, place.origin);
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

ConsoleWindowBackend::ConsoleWindowBackend(bool colors) : colors_(colors) { origin(); }

ConsoleWindowBackend::~ConsoleWindowBackend() { console_session::restore(); }

// Until the window holds the screen, one row says how large it must be; Ctrl-C still ends
// it. Keys typed meanwhile were meant for no screen anyone saw: they are dropped. A window
// that moved over the buffer (scrolled by the user) is painted anew where it is now.
COORD ConsoleWindowBackend::origin() {
  WindowPlace place = window_place();
  if (!place.fits()) {
    for (; !place.fits(); place = window_place()) {
      clear_window(place);
      console_session::set_mid_line(true);
      if (!console_session::write(notice_text(place.cols, place.rows))) fail_output();
      // A size change comes as an event; a console that sends none is asked again now and then.
      keyboard_.wait_for_event(250);
    }
    keyboard_.drop_typed();
    repaint_ = true;
  }
  if (place.origin.X != origin_.X || place.origin.Y != origin_.Y) repaint_ = true;
  origin_ = place.origin;
  return origin_;
}

// Without colours, bright text stays bright on the console's normal colours.
WORD ConsoleWindowBackend::attributes(std::uint8_t attr) const {
  if (colors_) return attr;
  return (attr & 0x08) != 0 ? 0x0F : 0x07;
}

void ConsoleWindowBackend::present(const Screen& screen) {
  shown_ = &screen;
  keyboard_.resized();
  const COORD at = origin();
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  for (int y = 1; y <= Screen::kRows; ++y) {
    auto& painted = painted_[static_cast<std::size_t>(y - 1)];
    std::array<CHAR_INFO, Screen::kCols> row{};
    bool changed = repaint_;
    for (int x = 1; x <= Screen::kCols; ++x) {
      const Cell& cell = screen.cell(x, y);
      auto& info = row[static_cast<std::size_t>(x - 1)];
      info.Char.UnicodeChar = static_cast<WCHAR>(cp852_glyph(cell.ch));
      info.Attributes = attributes(cell.attr);
      changed = changed || !(painted[static_cast<std::size_t>(x - 1)] == cell);
      painted[static_cast<std::size_t>(x - 1)] = cell;
    }
    if (!changed) continue;
    const SHORT top = static_cast<SHORT>(at.Y + y - 1);
    SMALL_RECT region{at.X, top, static_cast<SHORT>(at.X + Screen::kCols - 1), top};
    if (!WriteConsoleOutputW(output, row.data(), {Screen::kCols, 1}, {0, 0}, &region)) fail_output();
  }
  repaint_ = false;
  SetConsoleCursorPosition(output, {static_cast<SHORT>(at.X + screen.cursor_x() - 1),
                                    static_cast<SHORT>(at.Y + screen.cursor_y() - 1)});
  console_session::set_mid_line(screen.cursor_x() != 1);
}

int ConsoleWindowBackend::next_byte(int timeout_ms) {
  for (;;) {
    const int byte = keyboard_.next(timeout_ms);
    if (byte != kTimedOut || !keyboard_.resized()) return byte;
    if (shown_ != nullptr) present(*shown_);
  }
}

void ConsoleWindowBackend::take_back_terminal() {
  ProcessBackend::take_back_terminal();
  repaint_ = true;  // the other program drew meanwhile
}

PlainBackend::PlainBackend() : output_(output_is_console(), {write_output, console_session::set_mid_line}) {}

PlainBackend::~PlainBackend() {
  output_.flush();
  console_session::restore();
}

void PlainBackend::present(const Screen&) {
  if (!output_.present()) fail_output();
}

void PlainBackend::flush_before_end() {
  if (!output_.flush()) fail_output();
}

}  // namespace platform
