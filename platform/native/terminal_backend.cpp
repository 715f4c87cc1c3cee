#include "platform/native/terminal_backend.h"

#include <cerrno>
#include <ctime>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/native/terminal_session.h"

namespace platform {
namespace {

// An interrupted sleep sleeps the rest; any other failure (a bad time) ends the pause.
void sleep_ms(int ms) {
  timespec left{ms / 1000, (ms % 1000) * 1000000L};
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// The output cannot take more: the error stop goes to stderr, the only place left.
[[noreturn]] __attribute__((noinline)) void fail_output() {
  terminal_session::restore();
  const std::string line = error_stop_text(stop_number::kWriteError, __builtin_return_address(0)) + "\n";
  write_all(STDERR_FILENO, line);
  _exit(stop_number::kWriteError);
}

// Whether the window holds the 80x25 screen; a size the terminal does not report counts as enough.
struct WindowSize {
  int cols = 0, rows = 0;
  bool fits() const { return cols == 0 || rows == 0 || (cols >= Screen::kCols && rows >= Screen::kRows); }
};

WindowSize window_size() {
  winsize ws{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_col, ws.ws_row};
}

enum class Woken { key, wake, timeout, failed };

// Keys are left waiting when with_keys is false.
Woken wait_for_key_or_wake(bool with_keys, int timeout_ms) {
  for (;;) {
    pollfd fds[] = {{with_keys ? STDIN_FILENO : -1, POLLIN, 0}, {terminal_session::wake_fd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeout_ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return Woken::failed;
    if (ready == 0) return Woken::timeout;
    if (fds[1].revents != 0) {
      terminal_session::drain_wake();
      return Woken::wake;
    }
    return Woken::key;
  }
}

}  // namespace

void ProcessBackend::pause(int ms) { sleep_ms(ms); }

void ProcessBackend::hand_over_terminal() {
  keyboard_.give_back();
  terminal_session::hand_over();
}

void ProcessBackend::take_back_terminal() {
  if (!terminal_session::take_back()) end_program(stop_number::kInterrupted);
}

void ProcessBackend::end_program(int status) {
  flush_before_end();
  keyboard_.give_back();
  terminal_session::restore();
  _exit(status);
}

TerminalBackend::TerminalBackend(bool colors) : renderer_(colors) {
  terminal_session::start({.output_positioned = true, .reset_sequence = AnsiRenderer::reset_sequence()});
  wait_for_room();
}

TerminalBackend::~TerminalBackend() { terminal_session::restore(); }

void TerminalBackend::send(std::string_view bytes) {
  if (!write_all(STDOUT_FILENO, bytes)) fail_output();
}

// Until the window holds the screen, one row says how large it must be; Ctrl-C still ends it.
// Keys typed meanwhile were meant for no screen anyone saw (a lister would turn pages unseen):
// they are dropped, those typed before the notice stay.
void TerminalBackend::wait_for_room() {
  WindowSize size = window_size();
  if (size.fits()) return;
  keyboard_.keep_typed_ahead();
  for (; !size.fits(); size = window_size()) {
    terminal_session::set_mid_line(true);  // before the user can see it and press Ctrl-C
    send(AnsiRenderer::small_window_notice(size.cols, size.rows));
    renderer_.repaint();
    wait_for_key_or_wake(false, -1);
    terminal_session::repaint_requested();
  }
  keyboard_.drop_typed();
}

void TerminalBackend::present(const Screen& screen) {
  shown_ = &screen;
  if (terminal_session::repaint_requested()) {
    wait_for_room();
    renderer_.repaint();
  }
  // Mid-line before the output that leaves the cursor there, back at column 1 only once the
  // output that takes it there is sent: a way out meanwhile ends the line it finds.
  const bool mid_line = screen.cursor_x() != 1;
  if (mid_line) terminal_session::set_mid_line(true);
  send(renderer_.render(screen));
  if (!mid_line) terminal_session::set_mid_line(false);
}

int TerminalBackend::next_byte(int timeout_ms) {
  for (;;) {
    const int byte = keyboard_.next(0);
    if (byte != kTimedOut) return byte;
    switch (wait_for_key_or_wake(true, timeout_ms)) {
      case Woken::key: continue;
      case Woken::wake:
        if (shown_ != nullptr) present(*shown_);  // a resize or a continue during the wait
        continue;
      case Woken::timeout: return kTimedOut;
      case Woken::failed: return kEndOfInput;
    }
  }
}

void TerminalBackend::take_back_terminal() {
  ProcessBackend::take_back_terminal();
  renderer_.forget();  // what the other program left stays until this one's output replaces it
}

namespace {

bool write_standard_output(std::string_view bytes) { return write_all(STDOUT_FILENO, bytes); }

}  // namespace

PlainBackend::PlainBackend()
    : output_(::isatty(STDOUT_FILENO) == 1, {write_standard_output, terminal_session::set_mid_line}) {
  terminal_session::start({});
}

PlainBackend::~PlainBackend() {
  output_.flush();
  terminal_session::restore();
}

void PlainBackend::present(const Screen&) {
  if (!output_.present()) fail_output();
}

// What the console wrote since the last present().
void PlainBackend::flush_before_end() {
  if (!output_.flush()) fail_output();
}

}  // namespace platform
