#pragma once
// Runs a real executable on an 80x25 pseudo-terminal and renders what it writes with libvterm,
// so end-to-end tests can look at the screen the way a user would.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>
#include <termios.h>

struct VTerm;
struct VTermScreen;
struct VTermState;

namespace e2e {

// Folder of the built programs (E2E_BIN_DIR, set by CMake).
std::string bin_dir();
// bin_dir() + "/" + name.
std::string program(const std::string& name);
// The command that runs the program: program(name), or, to play the same cases on another
// edition, the words of E2E_COMMAND_PREFIX (an emulator: wine64) before the name, looked up
// in E2E_PROGRAM_DIR with E2E_PROGRAM_SUFFIX (.exe) after it.
std::vector<std::string> command(const std::string& name);

// Same iflag/oflag/cflag/lflag and the same VMIN, VTIME, VINTR, VERASE, VEOF.
bool same_modes(const termios& a, const termios& b);

// The process is stopped (SIGTSTP, SIGSTOP), not ended.
bool stopped(pid_t pid);
// The processes that any thread of pid started and that have not been reaped.
std::vector<pid_t> children(pid_t pid);

// A pseudo-terminal window's size.
struct WindowSize {
  int rows = 25;
  int cols = 80;
};

class PtySession {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  struct CellInfo {
    std::string ch;  // UTF-8; " " for a cell holding no character, "" for the right half of a wide one
    bool bold;
    int fg_index;  // palette index, or -1 when the colour is RGB or the default
    int bg_index;
    bool fg_default;
    bool bg_default;
    bool reverse;  // SGR 7, the usual highlight of a selected item
  };

  struct Exit {
    bool exited;  // ended within the timeout, normally or by a signal
    int status;   // exit code; -1 when ended by a signal or killed on timeout
    int signal;   // terminating signal; 0 when none
  };

  // argv[0] is a path (no PATH search). An override with an empty value unsets the variable.
  // TERM=xterm-256color and COLUMNS/LINES unset unless overridden. The program starts in
  // folder; empty: this process's.
  // Throws std::system_error when the pty cannot be set up, the folder cannot be entered or
  // argv[0] cannot be executed.
  // The window is 80x25 unless `size` says otherwise.
  explicit PtySession(std::vector<std::string> argv,
                      std::vector<std::pair<std::string, std::string>> env_overrides = {}, std::string folder = {},
                      WindowSize size = {});
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Types bytes as a user would ("12\r", "\x03", "\x1b[A"); keeps rendering output meanwhile.
  void send(std::string_view bytes);
  // Renders output arriving during the given time; 0 renders what is already there.
  void pump(std::chrono::milliseconds for_how_long);
  // Both return as soon as the condition holds; false on timeout.
  bool wait_for(std::function<bool()> pred, std::chrono::milliseconds timeout);
  bool wait_for_text(std::string_view utf8, std::chrono::milliseconds timeout);
  // Row y (1-based) is exactly the text, or ends with it.
  bool wait_for_row(int y, std::string_view utf8, std::chrono::milliseconds timeout);
  bool wait_for_row_end(int y, std::string_view utf8, std::chrono::milliseconds timeout);

  // The window changes size as a user drags it: the program gets SIGWINCH, the rendering
  // follows. Rows and columns beyond the first 25 and 80 are then there too.
  void resize(int rows, int cols);
  // From now on the rendering terminal lacks `CSI n S` (scroll up), as some emulators do.
  void drop_scroll_up_sequences() { drop_scroll_up_ = true; }
  // Bytes written to the terminal by someone else, as a shell does while the program is stopped.
  void write_to_terminal(std::string_view bytes);
  // Typed bytes still waiting in the terminal for a reader.
  int pending_input() const;

  // Coordinates are 1-based; out-of-range ones throw std::out_of_range.
  std::string row(int y) const;  // trailing blanks trimmed
  std::vector<std::string> rows() const;
  std::string screen_text() const;  // rows joined by '\n'
  CellInfo cell(int x, int y) const;
  int cursor_row() const;
  int cursor_col() const;
  bool cursor_visible() const;
  bool alt_screen() const;

  // Renders output while waiting, including everything written before the exit.
  // On timeout kills the child's process group and reports exited=false. Later calls repeat the result.
  Exit wait_exit(std::chrono::milliseconds timeout);
  // Renders pending output; true while the child has not ended. Unlike wait_exit, never kills it.
  bool running();
  // Renders everything written to the terminal up to now, by whichever process: a lister's last
  // bytes may still be on their way once it has ended.
  void drain();
  pid_t pid() const { return pid_; }

  std::string raw_output() const;  // every byte received

  termios termios_now() const;  // read on the slave side, also valid after the child exited
  termios termios_at_start() const { return start_modes_; }

 private:
  friend struct VTermGlue;

  void spawn(const std::vector<std::string>& argv,
             const std::vector<std::pair<std::string, std::string>>& env_overrides, const std::string& folder);
  bool read_available(std::string& into);
  void consume(std::string_view bytes);
  std::string without_scroll_up(std::string_view bytes);
  void read_some(int timeout_ms);
  void flush_replies();
  bool reap_if_ended();
  void kill_child() noexcept;
  void close_all() noexcept;

  int master_fd_ = -1;
  int slave_fd_ = -1;
  std::string slave_name_;
  pid_t pid_ = -1;
  bool reaped_ = false;
  bool hung_up_ = false;
  Exit exit_{false, -1, 0};
  termios start_modes_{};
  int rows_ = kRows;
  int cols_ = kCols;
  bool drop_scroll_up_ = false;
  std::string held_escape_;  // the start of a sequence cut off at the end of a read

  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  VTermState* state_ = nullptr;
  bool cursor_visible_ = true;
  bool alt_screen_ = false;

  std::string raw_;
  std::string replies_;  // terminal answers (cursor position etc.) not yet written back
};

}  // namespace e2e
