#include "platform/native/terminal_session.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "platform/native/system_launcher.h"
#include "platform/stop_numbers.h"
#include "platform/unfinished_files.h"

namespace platform::terminal_session {
namespace {

// Who holds the terminal. Every change is one atomic step, so the program and a signal handler
// never both give it back, and nothing takes raw mode again after the end.
enum State : int {
  kRunning,     // this program, in raw mode when raw is set
  kResuming,    // raw mode being taken back; a way out meanwhile restores all the same
  kSuspended,   // stopped from outside, the modes as they were
  kHandedOver,  // another program runs in the terminal
  kEnded,
};

std::atomic<int> state{kRunning};
std::atomic<bool> raw{false};  // the keyboard's modes were changed and must be given back
std::atomic<bool> mid_line{false};
std::atomic<bool> repaint{false};
std::atomic<bool> interrupted{false};
std::atomic<unsigned> continued{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
              std::atomic<unsigned>::is_always_lock_free);

// Written by start() before any handler is installed, only read afterwards.
termios saved_modes{};
termios raw_modes{};
bool keyboard_terminal = false;
bool output_terminal = false;
std::string_view reset;
int wake_pipe[2] = {-1, -1};

// A handler that returns leaves errno as it found it.
struct KeepErrno {
  int saved = errno;
  ~KeepErrno() { errno = saved; }
};

void put(std::string_view bytes) {
  if (!output_terminal || bytes.empty()) return;
  [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
}

// The output as a shell expects it: attributes, scroll region and cursor back, the line ended.
void say_goodbye() {
  put(reset);
  if (mid_line.exchange(false)) put("\r\n");
}

void set_modes(const termios& modes) {
  if (raw.load()) ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

// From a state in which the modes are as they were back into raw mode.
void take_raw_from(int from) {
  if (!state.compare_exchange_strong(from, kResuming)) return;
  set_modes(raw_modes);
  int expected = kResuming;
  if (!state.compare_exchange_strong(expected, kRunning)) set_modes(saved_modes);  // ended meanwhile
}

void wake() {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(wake_pipe[1], &byte, 1);
}

// blocked: the signals held back while the handler runs, besides its own.
bool install(int sig, void (*handler)(int), int flags, const sigset_t* blocked = nullptr) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  if (blocked != nullptr) action.sa_mask = *blocked;
  action.sa_handler = handler;
  action.sa_flags = flags;
  return ::sigaction(sig, &action, nullptr) == 0;
}

// A signal that whoever started the program ignores (nohup, say) stays ignored.
bool install_unless_ignored(int sig, void (*handler)(int), int flags, const sigset_t* blocked = nullptr) {
  struct sigaction before {};
  if (::sigaction(sig, nullptr, &before) != 0) return false;
  return before.sa_handler == SIG_IGN || install(sig, handler, flags, blocked);
}

extern "C" void on_interrupt(int sig) {
  KeepErrno keep;
  if (state.load() == kHandedOver) {  // the other program ends on it; this one follows it
    started_program::forward(sig);    // also when the signal was sent to this one alone
    interrupted.store(true);
    return;
  }
  restore();
  _exit(stop_number::kInterrupted);
}

// The raised signal, back at its default, ends the program as it would have. While another
// program holds the terminal, it gets the signal too and this one ends after it, as on Ctrl-C:
// the shell takes the terminal back only once the other has given it back.
extern "C" void on_ending_signal(int sig) {
  if (state.load() == kHandedOver) {
    started_program::forward(sig);
    while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
    }
  }
  restore();
  install(sig, SIG_DFL, 0);
  raise(sig);
}

void request_repaint() {
  repaint.store(true);
  wake();
}

// The stop happens inside this handler, so raw mode is taken back right where it continues,
// also when the stop never came: the kernel drops it for a job no one could continue.
extern "C" void on_stop(int) {
  KeepErrno keep;
  int expected = kRunning;
  const bool held = state.compare_exchange_strong(expected, kSuspended);
  if (held) {
    say_goodbye();
    set_modes(saved_modes);
  }
  install(SIGTSTP, SIG_DFL, 0);
  raise(SIGTSTP);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);  // stopped here until SIGCONT
  install(SIGTSTP, on_stop, SA_RESTART);
  if (held) take_raw_from(kSuspended);
  request_repaint();
}

// Also after a SIGSTOP, and the shell may have set its own modes meanwhile.
extern "C" void on_continue(int) {
  KeepErrno keep;
  continued.fetch_add(1);
  take_raw_from(kRunning);
  request_repaint();
}

extern "C" void on_resize(int) {
  KeepErrno keep;
  request_repaint();
}

// Every signal whose default action ends the program. Not with SA_RESETHAND: the kernel puts
// the default back as it enters the handler but blocks the signal a moment later, and the same
// signal sent twice at once (to a job, and by a converter to its lister) would end the program
// in that moment, before the terminal is given back. Every one of them waits while the handler
// runs.
bool install_ending_handlers() {
  constexpr int kEnding[] = {SIGHUP,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                             SIGUSR1,   SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                             SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
  sigset_t ending;
  sigemptyset(&ending);
  for (int sig : kEnding) sigaddset(&ending, sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&ending, sig);
  bool ok = true;
  for (int sig : kEnding) ok = install_unless_ignored(sig, on_ending_signal, SA_ONSTACK, &ending) && ok;
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) ok = install_unless_ignored(sig, on_ending_signal, 0, &ending) && ok;
  return ok;
}

bool install_handlers() {
  bool ok = install_ending_handlers();
  ok = install_unless_ignored(SIGINT, on_interrupt, SA_RESTART) && ok;
  ok = install(SIGTSTP, on_stop, SA_RESTART) && ok;
  ok = install(SIGCONT, on_continue, SA_RESTART) && ok;
  ok = install(SIGWINCH, on_resize, SA_RESTART) && ok;
  // A closed pipe and a write beyond the file-size limit are failed writes, reported as error
  // stops that remove the cut file.
  ok = install(SIGXFSZ, SIG_IGN, 0) && ok;
  return install(SIGPIPE, SIG_IGN, 0) && ok;
}

termios raw_form(termios modes, bool output_positioned) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  if (output_positioned) modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  // Ctrl-C still interrupts, and the output it cuts short is not thrown away: the line
  // discipline would flush it just after the signal, and the reset that the handler
  // writes with it.
  modes.c_lflag |= ISIG | NOFLSH;
  modes.c_cc[VSUSP] = _POSIX_VDISABLE;  // Ctrl-Z reaches the program as a key
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

bool took_effect(const termios& wanted) {
  termios now{};
  if (::tcgetattr(STDIN_FILENO, &now) != 0) return false;
  return now.c_iflag == wanted.c_iflag && now.c_oflag == wanted.c_oflag && now.c_lflag == wanted.c_lflag &&
         now.c_cc[VSUSP] == wanted.c_cc[VSUSP] && now.c_cc[VMIN] == wanted.c_cc[VMIN] &&
         now.c_cc[VTIME] == wanted.c_cc[VTIME];
}

// tcsetattr succeeds when any one of the changes took, so the result is read back. A keyboard
// that cannot be made raw is left as it was and read as a byte stream.
void enter_raw_mode(bool output_positioned) {
  if (::tcgetattr(STDIN_FILENO, &saved_modes) != 0) return;
  raw_modes = raw_form(saved_modes, output_positioned);
  raw.store(true);
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw_modes) == 0 && took_effect(raw_modes)) return;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
  raw.store(false);
}

}  // namespace

void start(const Setup& setup) {
  keyboard_terminal = ::isatty(STDIN_FILENO) == 1;
  output_terminal = ::isatty(STDOUT_FILENO) == 1;
  reset = setup.reset_sequence;
  if (::pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
  // Raw mode only where every way out can give it back.
  if (install_handlers() && keyboard_terminal) enter_raw_mode(setup.output_positioned);
}

// Also while another program held the terminal: this runs once that one has ended, and it may
// have ended without giving the modes back (killed, or still at its own way out).
void restore() {
  unfinished_files::remove_all();
  const int was = state.exchange(kEnded);
  if (was != kRunning && was != kResuming && was != kHandedOver) return;
  say_goodbye();
  if (keyboard_terminal) ::tcflush(STDIN_FILENO, TCIFLUSH);  // type-ahead never reaches the shell
  set_modes(saved_modes);
}

void hand_over() {
  interrupted.store(false);
  int expected = kRunning;
  if (!state.compare_exchange_strong(expected, kHandedOver)) return;
  put(reset);
  mid_line.store(false);
  set_modes(saved_modes);
}

bool take_back() {
  if (interrupted.load()) return false;  // the other program gave the terminal back itself
  take_raw_from(kHandedOver);
  return true;
}

void set_mid_line(bool on) { mid_line.store(on); }

int wake_fd() { return wake_pipe[0]; }

void drain_wake() {
  char bytes[64];
  while (::read(wake_pipe[0], bytes, sizeof bytes) > 0) {
  }
}

bool repaint_requested() { return repaint.exchange(false); }

unsigned continuations() { return continued.load(); }

}  // namespace platform::terminal_session
