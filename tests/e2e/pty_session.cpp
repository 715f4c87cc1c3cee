/*
 * Runs a program on a pseudo-terminal and keeps a picture of its screen with libvterm. The
 * constructor opens the terminal, sets up the emulator and forks; after that, output moves when a
 * caller sends, waits or pumps. Bytes read from the master go through consume, which stores them
 * raw, feeds the emulator and returns its replies to the program as input. The session holds the
 * slave side open as well, so modes can still be read after the program has ended. Once the child
 * is reaped, drain collects the output still on its way. Nothing is locked, so a session belongs
 * to one thread.
 */
#include "pty_session.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include "child_environment.h"

#ifndef E2E_BIN_DIR
#error "E2E_BIN_DIR must be defined by the build"
#endif

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr uint32_t kWideRightHalf = 0xFFFFFFFFu;  // libvterm's marker for the cell after a wide glyph

// The error number is a parameter because clean-up calls before the throw may change errno, and
// because some errors come from the child or as a return value.
[[noreturn]] void throw_errno(int err, const std::string& what) {
  throw std::system_error(err, std::generic_category(), what);
}

// The flags already set are read first and kept. Descriptor flags and file status flags have
// separate command pairs, so the caller passes the pair that fits.
void add_fd_flags(int fd, int get_cmd, int set_cmd, int flags, const char* what) {
  const int old = fcntl(fd, get_cmd);
  if (old < 0 || fcntl(fd, set_cmd, old | flags) < 0) throw_errno(errno, what);
}

// Rounds up, so that 0.4 ms left gives 1 and not 0, which would make poll return at once and the
// caller spin. With a cap of 50, 1200 ms left gives 50, and the caller looks again after that.
int ms_until(Clock::time_point deadline, int cap_ms) {
  const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return 0;
  return left > cap_ms ? cap_ms : static_cast<int>(left);
}

// The lead byte tells the length and each later byte carries six bits. For í, 0xED: 0xC0 | 3 is
// 0xC3, and 0x80 | 0x2D is 0xAD.
void append_utf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A cell can hold a base character with combining marks after it. A zero ends the list, except in
// a full cell, where the array size does.
void append_chars(std::string& out, const VTermScreenCell& c) {
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i) append_utf8(out, c.chars[i]);
}

std::vector<std::string> build_env(const std::vector<std::pair<std::string, std::string>>& overrides) {
  // An inherited COLUMNS/LINES would make curses-style programs ignore the 80x25 window size.
  std::vector<std::pair<std::string, std::string>> all{{"TERM", "xterm-256color"}, {"COLUMNS", ""}, {"LINES", ""}};
  // The caller's pairs come after the defaults, so that a TERM given by a test takes the place of
  // the one above.
  all.insert(all.end(), overrides.begin(), overrides.end());
  return child_environment(all);
}

}  // namespace

// libvterm calls plain functions and hands back the pointer registered with them, here the
// session. The session must therefore stay at the same address while the emulator lives.
struct VTermGlue {
  // Runs in the middle of vterm_input_write, so a reply is only queued here; consume sends it once
  // the emulator has finished.
  static void output(const char* s, size_t len, void* user) { static_cast<PtySession*>(user)->replies_.append(s, len); }
  static int settermprop(VTermProp prop, VTermValue* val, void* user) {
    auto* self = static_cast<PtySession*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible_ = val->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) self->alt_screen_ = val->boolean != 0;
    return 1;
  }
};

std::string bin_dir() { return E2E_BIN_DIR; }

std::string program(const std::string& name) { return bin_dir() + "/" + name; }

// The prefix and the suffix count only when E2E_PROGRAM_DIR is set. The prefix is split at blanks,
// with no quoting: "/bin/emu -q", folder /p, name A and suffix .exe give /bin/emu, -q and
// /p/A.exe. The first word goes to execve, so it has to be a path.
std::vector<std::string> command(const std::string& name) {
  const char* folder = std::getenv("E2E_PROGRAM_DIR");
  if (folder == nullptr) return {program(name)};
  std::vector<std::string> words;
  std::istringstream prefix(std::getenv("E2E_COMMAND_PREFIX") ? std::getenv("E2E_COMMAND_PREFIX") : "");
  for (std::string word; prefix >> word;) words.push_back(word);
  const char* suffix = std::getenv("E2E_PROGRAM_SUFFIX");
  words.push_back(std::string(folder) + "/" + name + (suffix ? suffix : ""));
  return words;
}

// Compares the four flag words and the five control characters listed below; a difference in
// another control character goes unnoticed.
bool same_modes(const termios& a, const termios& b) {
  if (a.c_iflag != b.c_iflag || a.c_oflag != b.c_oflag || a.c_cflag != b.c_cflag || a.c_lflag != b.c_lflag)
    return false;
  for (int i : {VMIN, VTIME, VINTR, VERASE, VEOF}) {
    if (a.c_cc[i] != b.c_cc[i]) return false;
  }
  return true;
}

PtySession::PtySession(std::vector<std::string> argv, std::vector<std::pair<std::string, std::string>> env_overrides,
                       std::string folder, WindowSize size)
    : rows_(size.rows), cols_(size.cols) {
  if (argv.empty() || argv[0].empty()) throw std::invalid_argument("PtySession: empty argv");

  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows_);
  ws.ws_col = static_cast<unsigned short>(cols_);
  // No termios given: the slave keeps the kernel's default cooked modes.
  if (openpty(&master_fd_, &slave_fd_, nullptr, nullptr, &ws) != 0) throw_errno(errno, "openpty");

  try {
    // Close-on-exec so children of other sessions never inherit this pty.
    add_fd_flags(master_fd_, F_GETFD, F_SETFD, FD_CLOEXEC, "fcntl master");
    add_fd_flags(slave_fd_, F_GETFD, F_SETFD, FD_CLOEXEC, "fcntl slave");
    // read_available reads until the terminal has nothing more, and send must be able to notice a
    // full queue; both would hang on a blocking master. The slave side stays blocking, as programs
    // expect.
    add_fd_flags(master_fd_, F_GETFL, F_SETFL, O_NONBLOCK, "fcntl master");

    char name[256];
    // ttyname_r returns its error instead of setting errno. The name is kept because drain opens
    // the terminal a second time.
    if (const int err = ttyname_r(slave_fd_, name, sizeof name); err != 0) throw_errno(err, "ttyname_r");
    slave_name_ = name;
    // Taken before the fork, so the program cannot have changed anything yet.
    if (tcgetattr(slave_fd_, &start_modes_) != 0) throw_errno(errno, "tcgetattr");

    vt_ = vterm_new(rows_, cols_);
    if (vt_ == nullptr) throw std::runtime_error("vterm_new failed");
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &VTermGlue::output, this);
    state_ = vterm_obtain_state(vt_);
    screen_ = vterm_obtain_screen(vt_);
    // libvterm keeps the pointer and does not copy the table, so the table has to outlive every
    // session.
    static const VTermScreenCallbacks callbacks = [] {
      VTermScreenCallbacks c{};
      c.settermprop = &VTermGlue::settermprop;
      return c;
    }();
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    // The callbacks are already set, so the properties that the reset reports reach the session.
    vterm_screen_reset(screen_, 1);

    spawn(argv, env_overrides, folder);
  } catch (...) {
    // The destructor does not run when the constructor throws, so everything opened so far is
    // released here. There is no child to kill: spawn throws either without one or after reaping
    // it.
    close_all();
    throw;
  }
}

PtySession::~PtySession() {
  // The kill comes first because closing the terminal would only send a hangup, which a program
  // can ignore.
  kill_child();
  close_all();
}

void PtySession::spawn(const std::vector<std::string>& argv,
                       const std::vector<std::pair<std::string, std::string>>& env_overrides,
                       const std::string& folder) {
  // Everything the child needs is prepared before fork: after it only async-signal-safe calls.
  const std::vector<std::string> env = build_env(env_overrides);
  // These arrays hold pointers into env and argv, which must stay unchanged until the exec.
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // Reports a failed exec to the parent; closes by itself on a successful one.
  int err_pipe[2];
  if (pipe2(err_pipe, O_CLOEXEC) != 0) throw_errno(errno, "pipe2");

  const pid_t pid = fork();
  if (pid < 0) {
    const int err = errno;
    close(err_pipe[0]);
    close(err_pipe[1]);
    throw_errno(err, "fork");
  }
  if (pid == 0) {
    // A new session has no controlling terminal yet, which the next call needs in order to make
    // the slave one. It also makes the child's pid its group number, which kill_child relies on.
    setsid();
    ioctl(slave_fd_, TIOCSCTTY, 0);
    for (int fd = 0; fd <= 2; ++fd) {
      dup2(slave_fd_, fd);
      fcntl(fd, F_SETFD, 0);  // dup2 onto itself would keep close-on-exec
    }
    // A test runner may ignore or block these; the program must see the defaults a shell gives.
    struct sigaction dfl {};
    // Ignored signals and the blocked mask survive execve, so both are reset on this side of it.
    dfl.sa_handler = SIG_DFL;
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGHUP, SIGTERM, SIGCHLD, SIGWINCH})
      sigaction(sig, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    // A relative program path is resolved after the chdir, so inside the given folder. A failure
    // of either call falls through to the same report.
    if (folder.empty() || chdir(folder.c_str()) == 0) execve(args[0], args.data(), envp.data());
    const int err = errno;
    ssize_t ignored = write(err_pipe[1], &err, sizeof err);
    (void)ignored;
    // Skips the exit handlers and the buffered output that were copied from the test process.
    _exit(127);
  }

  pid_ = pid;
  // With this copy of the write end open, the read below would never see the end of the pipe after
  // a successful exec.
  close(err_pipe[1]);
  int child_err = 0;
  ssize_t n;
  do {
    n = read(err_pipe[0], &child_err, sizeof child_err);
  } while (n < 0 && errno == EINTR);
  close(err_pipe[0]);
  // Nothing read means that the exec closed the pipe and the program runs. Otherwise the bytes are
  // the child's errno, and the child is about to exit and is reaped here.
  if (n > 0) {
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    throw_errno(child_err, "cannot execute " + argv[0] + (folder.empty() ? "" : " in " + folder));
  }
}

// Takes all that is there now, in pieces of up to 4096 bytes, and appends it, so drain can gather
// several calls in one string.
bool PtySession::read_available(std::string& into) {
  bool got = false;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(master_fd_, buf, sizeof buf);
    if (n > 0) {
      into.append(buf, static_cast<size_t>(n));
      got = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    hung_up_ = true;  // EOF or EIO: no slave left, nothing more will come
    break;
  }
  return got;
}

void PtySession::consume(std::string_view bytes) {
  if (bytes.empty()) return;
  // Stored before any filtering, so raw_output shows what was really sent.
  raw_.append(bytes);
  const std::string shown = drop_scroll_up_ ? without_scroll_up(bytes) : std::string(bytes);
  vterm_input_write(vt_, shown.data(), shown.size());
  // The program may be waiting for the answer to a query, so it goes out at once.
  flush_replies();
}

// Every `CSI params S` left out; a sequence cut off at the end of a read waits for the rest.
std::string PtySession::without_scroll_up(std::string_view bytes) {
  const std::string in = held_escape_ + std::string(bytes);
  held_escape_.clear();
  std::string out;
  for (size_t i = 0; i < in.size();) {
    // Bytes that cannot begin a CSI sequence are copied. An ESC at the very end is not, because
    // the byte after it is still unknown; it is held back below.
    if (in[i] != '\x1b' || (i + 1 < in.size() && in[i + 1] != '[')) {
      out += in[i++];
      continue;
    }
    size_t end = i + 2;
    while (end < in.size() && in[end] >= 0x20 && in[end] <= 0x3F) ++end;  // parameters, intermediates
    if (end >= in.size()) {
      held_escape_ = in.substr(i);
      break;
    }
    // The sequence is judged by its final byte. For ESC [ 2 S at i = 0, end is 3, so nothing is
    // copied and reading goes on at 4; with another final byte all four would be copied.
    if (in[end] != 'S') out.append(in, i, end + 1 - i);
    i = end + 1;
  }
  return out;
}

void PtySession::resize(int rows, int cols) {
  read_some(0);  // what was written for the old size is rendered in it
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  vterm_set_size(vt_, rows, cols);
  // row and cell check and loop by these two, so they have to match the emulator's size.
  rows_ = rows;
  cols_ = cols;
  // Besides storing the size, this makes the kernel send SIGWINCH to the foreground group.
  if (ioctl(master_fd_, TIOCSWINSZ, &ws) != 0) throw_errno(errno, "TIOCSWINSZ");
}

void PtySession::write_to_terminal(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(slave_fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw_errno(errno, "write to the terminal");
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// Counts what a reader could get now. In line mode an unfinished line is not included.
int PtySession::pending_input() const {
  int n = 0;
  if (ioctl(slave_fd_, FIONREAD, &n) != 0) throw_errno(errno, "FIONREAD");
  return n;
}

bool stopped(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto name_end = line.rfind(')');  // the name in parentheses may hold blanks
  // In "12 (a b) T 1" the state letter stands two places after the last parenthesis. A process
  // that is gone gives an empty line and so false.
  return name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] == 'T';
}

std::vector<pid_t> children(pid_t pid) {
  std::vector<pid_t> found;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return found;
  while (const dirent* task = readdir(dir)) {
    // A child is listed under the thread that started it, so the lists of all threads are joined.
    // The entries . and .. have no such file and add nothing.
    std::ifstream list(tasks + "/" + task->d_name + "/children");
    for (pid_t child = 0; list >> child;) found.push_back(child);
  }
  closedir(dir);
  return found;
}

void PtySession::flush_replies() {
  while (!replies_.empty()) {
    const ssize_t n = write(master_fd_, replies_.data(), replies_.size());
    if (n > 0) {
      // After a partial write the rest stays queued in order.
      replies_.erase(0, static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // input queue full: retried on the next read
    }
  }
}

// Waits at most timeout_ms for the first bytes, then takes all that are there; 0 takes only what
// has already arrived. It may return early, so callers loop until their own deadline.
void PtySession::read_some(int timeout_ms) {
  flush_replies();
  if (hung_up_) {
    // A poll without descriptors just sleeps, which keeps the callers' loops from spinning after a
    // hangup.
    if (timeout_ms > 0) poll(nullptr, 0, timeout_ms);
    return;
  }
  pollfd p{master_fd_, POLLIN, 0};
  if (poll(&p, 1, timeout_ms) > 0) {
    std::string got;
    read_available(got);
    consume(got);
  }
}

// The harness's own waits end early when all is well, so they have the slack of a loaded machine.
constexpr auto kHarnessPatience = std::chrono::seconds(30);

void PtySession::send(std::string_view bytes) {
  // Under an emulator (E2E_COMMAND_PREFIX) the program's console may take the terminal only
  // after its first output, as Wine's does: a key typed sooner would be echoed by the line
  // discipline, which no user at a console sees.
  if (std::getenv("E2E_COMMAND_PREFIX") != nullptr) {
    // The result is not used: a program that keeps echo on gets its keys after five seconds.
    wait_for([&] { return (termios_now().c_lflag & ECHO) == 0; }, std::chrono::seconds(5));
  }
  const auto deadline = Clock::now() + kHarnessPatience;
  while (!bytes.empty()) {
    const ssize_t n = write(master_fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) throw_errno(errno, "write to pty");
    // Reached only while the input queue is full, so long input that is being taken steadily does
    // not run into it.
    if (Clock::now() >= deadline) throw std::runtime_error("PtySession::send: the program reads no input");
    // Keep draining output so a program blocked on writing can get back to reading.
    pollfd p{master_fd_, POLLIN | POLLOUT, 0};
    if (poll(&p, 1, 50) > 0 && (p.revents & POLLIN)) {
      std::string got;
      read_available(got);
      consume(got);
    }
  }
}

// Always uses up the whole time, even when output arrives early, and reads at least once when the
// time is zero.
void PtySession::pump(milliseconds for_how_long) {
  const auto deadline = Clock::now() + for_how_long;
  do {
    read_some(ms_until(deadline, 1000));
  } while (Clock::now() < deadline);
}

bool PtySession::wait_for(std::function<bool()> pred, milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  read_some(0);
  for (;;) {
    // The condition is tested before the deadline, so even a zero timeout looks once at the newest
    // screen. Waiting in steps of at most 50 ms also covers conditions that no output announces,
    // such as a process state.
    if (pred()) return true;
    if (Clock::now() >= deadline) return false;
    read_some(ms_until(deadline, 50));
  }
}

// Rows are searched one by one with their trailing blanks removed, so a text wrapped over two
// rows, or one ending in blanks at the end of a row, is not found.
bool PtySession::wait_for_text(std::string_view utf8, milliseconds timeout) {
  return wait_for(
      [&] {
        for (int y = 1; y <= rows_; ++y) {
          if (row(y).find(utf8) != std::string::npos) return true;
        }
        return false;
      },
      timeout);
}

bool PtySession::wait_for_row(int y, std::string_view utf8, milliseconds timeout) {
  return wait_for([&] { return row(y) == utf8; }, timeout);
}

bool PtySession::wait_for_row_end(int y, std::string_view utf8, milliseconds timeout) {
  return wait_for([&] { return row(y).ends_with(utf8); }, timeout);
}

bool PtySession::reap_if_ended() {
  if (reaped_) return true;
  int st = 0;
  const pid_t r = waitpid(pid_, &st, WNOHANG);
  if (r < 0 && errno != EINTR) throw_errno(errno, "waitpid");
  // 0 means still running; an interrupted call is simply tried again by the next caller.
  if (r != pid_) return false;
  reaped_ = true;
  // "exit 3" gives {true, 3, 0}, and an end by SIGTERM gives {true, -1, SIGTERM}.
  exit_ = WIFEXITED(st) ? Exit{true, WEXITSTATUS(st), 0} : Exit{true, -1, WTERMSIG(st)};
  drain();
  return true;
}

bool PtySession::running() {
  read_some(0);
  return !reap_if_ended();
}

PtySession::Exit PtySession::wait_exit(milliseconds timeout) {
  // Further calls return the recorded result, also after a timeout, since kill_child marks the
  // child as reaped.
  if (reaped_) return exit_;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (reap_if_ended()) return exit_;
    if (Clock::now() >= deadline) break;
    // The end of the child does not wake the poll, because the session itself holds the slave
    // open; the short step bounds how late it is noticed.
    read_some(ms_until(deadline, 20));
  }
  kill_child();
  read_some(0);
  exit_ = Exit{false, -1, 0};
  return exit_;
}

void PtySession::drain() {
  // The kernel hands pty output to the master side asynchronously, so the last bytes may still be
  // in flight. A marker written to the slave after the exit arrives behind all of them.
  // An OSC string without lower case, CR or LF, so no output mode the program left can alter it.
  const std::string marker = "\x1b]E2E-DRAIN;" + std::to_string(pid_) + "\x07";
  bool sent = false;
  // A separate non-blocking descriptor: output stopped by ^S must not hang the test.
  const int fd = open(slave_name_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    // A marker written only in part could not be recognised later, so it counts as not sent, and a
    // fixed time of reading replaces it.
    sent = write(fd, marker.data(), marker.size()) == static_cast<ssize_t>(marker.size());
    close(fd);
  }
  if (!sent) {
    pump(milliseconds(200));
    return;
  }
  // Output is held back from consume until the marker has been cut out, so neither the raw output
  // nor the emulator sees it. Searching all that was gathered also finds a marker split between
  // two reads.
  std::string held;
  const auto deadline = Clock::now() + kHarnessPatience;
  for (;;) {
    pollfd p{master_fd_, POLLIN, 0};
    if (poll(&p, 1, ms_until(deadline, 100)) > 0) read_available(held);
    if (const auto at = held.find(marker); at != std::string::npos) {
      held.erase(at, marker.size());
      break;
    }
    // Even when the marker never comes, what was gathered is still rendered below.
    if (hung_up_ || Clock::now() >= deadline) break;
  }
  consume(held);
}

void PtySession::kill_child() noexcept {
  // With 0, kill would address the test's own process group.
  if (pid_ <= 0 || reaped_) return;
  kill(-pid_, SIGKILL);  // the whole session's group, so helpers like sleep go too
  kill(pid_, SIGKILL);   // in case setsid had not run yet
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  // From here on the number may belong to another process, so it must not be signalled again.
  reaped_ = true;
}

void PtySession::close_all() noexcept {
  if (vt_ != nullptr) vterm_free(vt_);
  vt_ = nullptr;
  // The screen and the state belong to the emulator and were freed with it, so they are only
  // cleared.
  screen_ = nullptr;
  state_ = nullptr;
  if (master_fd_ >= 0) close(master_fd_);
  if (slave_fd_ >= 0) close(slave_fd_);
  master_fd_ = slave_fd_ = -1;
}

std::string PtySession::row(int y) const {
  if (y < 1 || y > rows_) throw std::out_of_range("PtySession::row: y=" + std::to_string(y));
  std::string out;
  for (int x = 0; x < cols_; ++x) {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{y - 1, x}, &c);
    // "xあy" fills four cells but yields three characters.
    if (c.chars[0] == kWideRightHalf) continue;
    if (c.chars[0] == 0)
      out += ' ';
    else
      append_chars(out, c);
  }
  // On a blank row the search returns npos, and npos + 1 wraps to 0, so everything is erased and
  // the row is empty.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

std::vector<std::string> PtySession::rows() const {
  std::vector<std::string> out;
  for (int y = 1; y <= rows_; ++y) out.push_back(row(y));
  return out;
}

std::string PtySession::screen_text() const {
  std::string out;
  for (int y = 1; y <= rows_; ++y) {
    if (y > 1) out += '\n';
    out += row(y);
  }
  return out;
}

PtySession::CellInfo PtySession::cell(int x, int y) const {
  if (x < 1 || x > cols_ || y < 1 || y > rows_)
    throw std::out_of_range("PtySession::cell: x=" + std::to_string(x) + " y=" + std::to_string(y));
  VTermScreenCell c{};
  vterm_screen_get_cell(screen_, VTermPos{y - 1, x - 1}, &c);
  CellInfo info{};
  // ch stays empty here. For a glyph in columns 2 and 3, cell(3, y) takes its attributes from
  // column 2, which is x - 2 when counted from 0.
  if (c.chars[0] == kWideRightHalf) {
    // libvterm leaves stale attributes here; the user sees those of the glyph's left half.
    vterm_screen_get_cell(screen_, VTermPos{y - 1, x - 2}, &c);
  } else if (c.chars[0] == 0) {
    info.ch += ' ';  // not = " ": GCC 12 -O3 reports a bogus -Wrestrict
  } else {
    append_chars(info.ch, c);
  }
  info.bold = c.attrs.bold != 0;
  info.fg_index = VTERM_COLOR_IS_INDEXED(&c.fg) ? c.fg.indexed.idx : -1;
  info.bg_index = VTERM_COLOR_IS_INDEXED(&c.bg) ? c.bg.indexed.idx : -1;
  info.fg_default = VTERM_COLOR_IS_DEFAULT_FG(&c.fg);
  info.bg_default = VTERM_COLOR_IS_DEFAULT_BG(&c.bg);
  // Reverse is only reported: the two colours are left as they were set, not swapped.
  info.reverse = c.attrs.reverse != 0;
  return info;
}

int PtySession::cursor_row() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(state_, &pos);
  // libvterm counts from 0; adding 1 gives the numbering that row and cell use.
  return pos.row + 1;
}

int PtySession::cursor_col() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(state_, &pos);
  return pos.col + 1;
}

bool PtySession::cursor_visible() const { return cursor_visible_; }

bool PtySession::alt_screen() const { return alt_screen_; }

std::string PtySession::raw_output() const { return raw_; }

termios PtySession::termios_now() const {
  termios t{};
  // Asks through the session's own slave descriptor, so the modes that the program left behind can
  // be read after its end.
  if (tcgetattr(slave_fd_, &t) != 0) throw_errno(errno, "tcgetattr");
  return t;
}

}  // namespace e2e
