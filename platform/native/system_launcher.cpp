#include "platform/native/system_launcher.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/console.h"
#include "platform/native/terminal_session.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX has the program declare it

namespace platform {

namespace started_program {
namespace {

std::atomic<pid_t> running{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

}  // namespace

void set(pid_t pid) { running.store(pid); }

void forward(int sig) {
  if (const pid_t pid = running.load(); pid > 0) ::kill(pid, sig);
}

}  // namespace started_program

namespace {

// The status of a child that could not become the started program.
constexpr int kNotStarted = 127;

std::string own_folder() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<std::size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1);
}

// A file that can be run: a folder of that name does not stop the search.
bool runnable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Next to the running executable, else the first match on PATH.
std::string find_executable(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  // An unknown own folder is not the current one.
  const std::string folder = own_folder();
  if (!folder.empty() && runnable(folder + name)) return folder + name;
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = std::min(rest.find(':'), rest.size());
    std::string candidate = std::string(rest.substr(0, colon)) + "/" + name;
    if (colon > 0 && runnable(candidate)) return candidate;
    rest.remove_prefix(std::min(colon + 1, rest.size()));
  }
  return {};
}

// In the started program between fork and exec, so only calls safe there. This program's
// handlers are not the other's, and it ignores SIGPIPE and SIGXFSZ for itself: those get the
// defaults; what whoever started this one ignores stays ignored.
void take_default_signals() {
  for (int sig = 1; sig < NSIG; ++sig) {
    struct sigaction now {};
    if (sig == SIGKILL || sig == SIGSTOP || ::sigaction(sig, nullptr, &now) != 0) continue;
    if (now.sa_handler == SIG_IGN && sig != SIGPIPE && sig != SIGXFSZ) continue;
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(sig, &fallback, nullptr);
  }
}

// The started program, in the child of fork. Its end comes with this one's: a converter
// killed would otherwise leave its lister reading the keyboard beside the shell. SIGTERM lets
// it give the terminal back. A parent gone before the signal was set is checked for after it.
[[noreturn]] void become(const std::string& path, char* const* argv, pid_t parent, const sigset_t& mask, int report) {
  take_default_signals();
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != parent) _exit(kNotStarted);
  ::sigprocmask(SIG_SETMASK, &mask, nullptr);
  ::execve(path.c_str(), argv, environ);
  const int error = errno;
  [[maybe_unused]] const ssize_t n = ::write(report, &error, sizeof error);
  _exit(kNotStarted);
}

// The started program's process, or -1 when it could not be started. A failed exec is read
// from a pipe that a successful one closes. A signal passed on meanwhile reaches the child,
// which takes it as the started program would, by default.
pid_t start(const std::string& path, char* const* argv) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  const pid_t parent = ::getpid();
  // No handler of this program may run in the child before exec.
  sigset_t all, mask;
  sigfillset(&all);
  ::pthread_sigmask(SIG_BLOCK, &all, &mask);
  const pid_t child = ::fork();
  if (child == 0) become(path, argv, parent, mask, report[1]);
  if (child > 0) started_program::set(child);
  ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  ::close(report[1]);
  int error = 0;
  ssize_t n = 0;
  while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (child > 0 && n != 0) {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    started_program::set(0);
    return -1;
  }
  return child;
}

// Until the started program has ended; true when a signal ended it. One stopped alone (`kill
// -TSTP` to it) would hold the wait for ever with the terminal given to no one: it is ended.
// One stopped with this one, as a job is, goes on with it: the stop of a whole job reaches
// every process of it within one system call, and so this one too within the moment waited.
bool wait_for_end(pid_t child) {
  unsigned continued = terminal_session::continuations();
  int status = 0;
  for (;;) {
    if (::waitpid(child, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!WIFSTOPPED(status)) return WIFSIGNALED(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const unsigned now = terminal_session::continuations();
    ::kill(child, now != continued ? SIGCONT : SIGKILL);
    continued = now;
  }
}

}  // namespace

bool SystemLauncher::run_and_wait(std::string_view program, const std::vector<std::string>& arguments) {
  const std::string name = executable_name(program);
  const std::string path = find_executable(name);
  if (path.empty()) return false;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(name.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // Ctrl-C meanwhile reaches both; the console ends this program once the other has ended.
  console_.hand_over_terminal();
  const pid_t child = start(path, argv.data());
  if (child > 0) {
    // Ended by a signal, it may have left the cursor in mid-line: a way out ends that line.
    if (wait_for_end(child)) terminal_session::set_mid_line(true);
    started_program::set(0);
  }
  console_.take_back_terminal();
  return child > 0;
}

}  // namespace platform
