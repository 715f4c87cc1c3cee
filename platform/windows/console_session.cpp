#include "platform/windows/console_session.h"

#include <atomic>

#include "platform/stop_numbers.h"
#include "platform/unfinished_files.h"
#include <windows.h>

namespace platform::console_session {
namespace {

HANDLE input = INVALID_HANDLE_VALUE;
HANDLE output = INVALID_HANDLE_VALUE;
DWORD input_before = 0;
bool input_saved = false, output_is_console = false;
DWORD input_drawn = 0;
bool keys_mode = false;
std::atomic<bool> restored{false};
std::atomic<bool> mid_line{false};
std::atomic<bool> other_program{false};
std::atomic<bool> interrupted{false};
bool write_text(std::wstring_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    if (!WriteConsoleW(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written == 0) {
      return false;
    }
    text.remove_prefix(written);
  }
  return true;
}

void set_drawn_modes() {
  if (keys_mode) SetConsoleMode(input, input_drawn);
}

void set_modes_before() {
  if (input_saved) SetConsoleMode(input, input_before);
}

// Windows runs this on a thread of its own. Ctrl-C while another program runs reaches both:
// that one ends, then this one. Any other event ends this program now.
BOOL WINAPI on_control(DWORD event) {
  const bool key = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
  if (key && other_program.load()) {
    interrupted.store(true);
    return TRUE;
  }
  restore();
  TerminateProcess(GetCurrentProcess(), stop_number::kInterrupted);
  return TRUE;
}

LONG WINAPI on_crash(EXCEPTION_POINTERS*) {
  restore();
  return EXCEPTION_CONTINUE_SEARCH;  // Windows ends the process with the exception's code
}

// Single keys without echo, Ctrl-C a control event, the window's size changes as events and
// the keys as a terminal sends them. Quick edit would stop the program at a mouse click,
// until a key.
bool make_keys_mode() {
  input_drawn =
      (input_before | ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS |
       ENABLE_VIRTUAL_TERMINAL_INPUT) &
      ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_QUICK_EDIT_MODE | ENABLE_MOUSE_INPUT);
  if (SetConsoleMode(input, input_drawn)) return true;
  // Without virtual-terminal input the keys come as key codes, which key_events spells.
  input_drawn &= ~static_cast<DWORD>(ENABLE_VIRTUAL_TERMINAL_INPUT);
  return SetConsoleMode(input, input_drawn) != 0;
}

}  // namespace

void start() {
  input = GetStdHandle(STD_INPUT_HANDLE);
  output = GetStdHandle(STD_OUTPUT_HANDLE);
  input_saved = GetConsoleMode(input, &input_before) != 0;
  DWORD mode = 0;
  output_is_console = GetConsoleMode(output, &mode) != 0;
  SetConsoleCtrlHandler(on_control, TRUE);
  SetUnhandledExceptionFilter(on_crash);
  keys_mode = input_saved && make_keys_mode();
}

void restore() {
  if (restored.exchange(true)) return;
  if (output_is_console && mid_line.load()) write_text(L"\r\n");
  set_modes_before();
  if (input_saved) FlushConsoleInputBuffer(input);
  unfinished_files::remove_all();
}

void hand_over() {
  if (output_is_console && mid_line.load()) write_text(L"\r\n");
  mid_line.store(false);
  interrupted.store(false);
  other_program.store(true);
  set_modes_before();
}

bool take_back() {
  other_program.store(false);
  set_drawn_modes();
  return !interrupted.exchange(false);
}

void set_mid_line(bool is_mid_line) { mid_line.store(is_mid_line); }

bool write(std::wstring_view text) { return write_text(text); }

}  // namespace platform::console_session
