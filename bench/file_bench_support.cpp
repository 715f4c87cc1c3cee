/*
 * Runs child programs and aborts when one cannot start or does not end with status 0. Both runners
 * prepare file actions, hand them to spawn, which releases them, and then wait for the child.
 * Scratch deletes its folder the same way.
 */
#include "bench/file_bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

extern char** environ;

namespace bench {

Scratch::Scratch() {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/file_bench_XXXXXX";
  if (::mkdtemp(pattern) == nullptr) std::abort();
  dir_ = pattern;
}

Scratch::~Scratch() {
  const std::vector<std::string> argv = {"rm", "-rf", dir_};
  run_into_file(argv, "/dev/null");
}

namespace {

// The caller initialises the actions and they are destroyed here. args borrows the strings of
// argv, which must last until the spawn call returns.
pid_t spawn(const std::vector<std::string>& argv, posix_spawn_file_actions_t& actions, bool search_path) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  const int failed = search_path ? posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ)
                                 : posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
  if (failed != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

// A child killed by a signal also leaves a nonzero status and so aborts the run.
void wait_for_success(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || status != 0) std::abort();
}

}  // namespace

void run_into_file(const std::vector<std::string>& argv, const std::string& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  wait_for_success(spawn(argv, actions, true));
}

std::string built_program(const std::string& name) {
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) std::abort();
  const std::string path(self, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/') + 1) + name;
}

void run_into_pipe(const std::vector<std::string>& argv, const std::string& input) {
  int pipe_ends[2];
  // Close-on-exec keeps the pipe's own descriptors out of the started program; the duplicate on
  // its standard output stays open.
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  const pid_t child = spawn(argv, actions, false);
  ::close(pipe_ends[1]);
  static char drop[1 << 16];
  ssize_t n = 0;
  // Reading ends only once every write end is closed, hence the parent closes its copy first.
  // Draining comes before waiting, as a child blocked on a full pipe would never exit.
  while ((n = ::read(pipe_ends[0], drop, sizeof drop)) > 0 || (n < 0 && errno == EINTR)) {
  }
  ::close(pipe_ends[0]);
  wait_for_success(child);
}

}  // namespace bench
