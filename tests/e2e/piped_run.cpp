/*
 * Starts a program with three pipes as its standard streams, then feeds its input and collects
 * both outputs in one poll loop until they end or the time is up. Serving all three together
 * avoids a deadlock, in which the program blocks on a full output pipe while this side blocks on
 * writing its input. The process is reaped after the loop, and its wait status fills the result.
 */
#include "piped_run.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include "child_environment.h"

namespace e2e {
namespace {

// The error is a parameter because posix_spawn returns its error number instead of setting errno.
[[noreturn]] void fail(int error, const char* what) { throw std::system_error(error, std::generic_category(), what); }

// Owns both ends; -1 marks a closed one, so closing twice does nothing and the destructor also
// cleans up after a throw.
struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    // Close-on-exec leaves the program only the copies on 0 to 2. If it inherited the write end of
    // its own input, it would never see that input end.
    if (::pipe2(fds, O_CLOEXEC) != 0) fail(errno, "pipe2");
    read = fds[0];
    write = fds[1];
  }
  ~Pipe() {
    close_read();
    close_write();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void close_read() {
    if (read >= 0) ::close(read);
    read = -1;
  }
  void close_write() {
    if (write >= 0) ::close(write);
    write = -1;
  }
};

// The pointers lead into the given strings, so these must stay alive and unchanged while the
// result is used.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

pid_t spawn(const PipedRun& run, Pipe& in, Pipe& out, Pipe& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
  // The change of folder comes before the program is executed, so a relative argv[0] is looked up
  // in the new folder.
  if (!run.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, run.folder.c_str());
  // This process ignores SIGPIPE; the program gets the default back.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> args = run.argv;
  std::vector<std::string> env = child_environment(run.env_overrides);
  pid_t pid = -1;
  const int error =
      ::posix_spawn(&pid, args.at(0).c_str(), &actions, &attr, pointers(args).data(), pointers(env).data());
  // Released before the error check, since fail() throws.
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (error != 0) fail(error, "posix_spawn");
  return pid;
}

// Reads what is there; false once the pipe has ended.
bool drain(int fd, std::string& into) {
  char buf[65536];
  const ssize_t n = ::read(fd, buf, sizeof buf);
  if (n > 0) into.append(buf, static_cast<std::size_t>(n));
  // An interrupted read counts as not ended, so the caller polls again.
  return n > 0 || (n < 0 && errno == EINTR);
}

}  // namespace

PipedResult run_piped(const PipedRun& run) {
  std::signal(SIGPIPE, SIG_IGN);  // a program that stops reading early must not end the test
  Pipe in, out, err;
  const pid_t pid = spawn(run, in, out, err);
  // The program's ends must be closed here: while this process held a write end, the outputs would
  // never report their end.
  in.close_read();
  out.close_write();
  err.close_write();
  ::fcntl(in.write, F_SETFL, O_NONBLOCK);

  PipedResult result{"", "", true, -1, 0};
  std::size_t written = 0;
  // With nothing to write, the input ends at once.
  if (run.input.empty()) in.close_write();
  const auto deadline = std::chrono::steady_clock::now() + run.timeout;
  // The loop follows the outputs, not the process: a descendant that keeps one open holds it until
  // the deadline.
  while (out.read >= 0 || err.read >= 0) {
    // Recomputed each round, so the timeout bounds the whole loop and poll never gets a negative,
    // endless wait.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      result.exited = false;
      break;
    }
    // poll skips negative descriptors and leaves their revents 0, so closed ends drop out by
    // themselves.
    pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
    if (::poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) fail(errno, "poll");
    // Any event leads to a read, as the end of a pipe may come as POLLHUP without POLLIN.
    if (fds[0].revents != 0 && !drain(out.read, result.out)) out.close_read();
    if (fds[1].revents != 0 && !drain(err.read, result.err)) err.close_read();
    if (fds[2].revents & (POLLERR | POLLHUP)) {
      in.close_write();  // the program closed its input: the rest is not read
    } else if (fds[2].revents & POLLOUT) {
      // The write may be partial: of 100000 bytes a pipe may take 65536, and the rest goes from
      // that offset in later rounds.
      const ssize_t n = ::write(in.write, run.input.data() + written, run.input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (written == run.input.size() || (n < 0 && errno == EPIPE)) in.close_write();
    }
  }
  // A program that closed its outputs may still be reading; this ends its input so that the wait
  // below can finish.
  in.close_write();
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace e2e
