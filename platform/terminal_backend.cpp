/*
 * Connects the console to the standard streams in two ways: TerminalBackend puts the keyboard into
 * raw mode and writes the renderer's bytes, while PlainBackend collects UTF-8 text in out_ and
 * writes it at present or at the end. Both install the same signal handlers, which reach the saved
 * terminal modes through file-level variables. Until enter_raw_mode has saved those modes,
 * restore_terminal does nothing, so a plain run gets no reset sequence.
 */
#include "platform/terminal_backend.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <termios.h>
#include <unistd.h>

#include "platform/fd_io.h"

namespace platform {
namespace {

// What the signal handlers need; set before they are installed.
termios saved_modes{};
bool modes_saved = false;

void restore_terminal() {
  if (!modes_saved) return;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
  const auto reset = AnsiRenderer::reset_sequence();
  [[maybe_unused]] ssize_t n = ::write(STDOUT_FILENO, reset.data(), reset.size());
}

extern "C" void on_interrupt(int) {
  restore_terminal();
  _exit(130);
}

extern "C" void on_fatal_signal(int sig) {
  restore_terminal();
  // The signal is blocked while its handler runs, so the raised one takes effect on return, now
  // with the default action: the parent sees a death by that signal, not an ordinary exit status.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void install_handlers() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = on_interrupt;
  sigaction(SIGINT, &action, nullptr);
  action.sa_handler = on_fatal_signal;
  for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    sigaction(sig, &action, nullptr);
  }
  // A closed pipe is a failed write, reported as an error stop.
  std::signal(SIGPIPE, SIG_IGN);
}

void enter_raw_mode() {
  if (::tcgetattr(STDIN_FILENO, &saved_modes) != 0) return;
  modes_saved = true;
  termios raw = saved_modes;
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  raw.c_lflag |= ISIG;  // Ctrl-C still interrupts
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;  // a stopped program would leave the terminal raw
  // A read waits for at least one byte, with no time limit.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

void sleep_ms(int ms) {
  timespec left{ms / 1000, (ms % 1000) * 1000000L};
  // An interrupted nanosleep stores the remaining time in left, so a signal does not shorten the
  // pause.
  while (::nanosleep(&left, &left) != 0) {
  }
}

[[noreturn]] void fail_output() {
  restore_terminal();
  static constexpr char kMessage[] = "Runtime error 101\n";
  [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  // _exit runs no destructors, so nothing tries the failed output again.
  _exit(Console::kWriteError);
}

}  // namespace

TerminalBackend::TerminalBackend(bool colors) : renderer_(colors) {
  enter_raw_mode();
  install_handlers();
}

TerminalBackend::~TerminalBackend() { restore_terminal(); }

void TerminalBackend::present(const Screen& screen) {
  if (!write_all(STDOUT_FILENO, renderer_.render(screen))) fail_output();
}

int TerminalBackend::next_byte(int timeout_ms) { return keyboard_.next(timeout_ms); }
void TerminalBackend::pause(int ms) { sleep_ms(ms); }

void TerminalBackend::end_program(int status) {
  restore_terminal();
  _exit(status);
}

PlainBackend::PlainBackend() { install_handlers(); }

PlainBackend::~PlainBackend() { write_all(STDOUT_FILENO, out_); }

void PlainBackend::wrote(std::uint8_t byte, PutEffect effect) {
  // A symbol in the window's last column sets both flags; its glyph must come before the line
  // break.
  if (effect.symbol) append_utf8(out_, cp852_glyph(byte));
  if (effect.line_feed) out_ += '\n';
}

void PlainBackend::present(const Screen&) {
  if (!write_all(STDOUT_FILENO, out_)) fail_output();
  out_.clear();
}

int PlainBackend::next_byte(int timeout_ms) { return keyboard_.next(timeout_ms); }
void PlainBackend::pause(int ms) { sleep_ms(ms); }

void PlainBackend::end_program(int status) {
  // The destructor will not run after _exit, so the collected text is written here.
  write_all(STDOUT_FILENO, out_);
  _exit(status);
}

}  // namespace platform
