#include "platform/native/system_launcher.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/console.h"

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

// This program ignores SIGPIPE and SIGXFSZ; the started one gets the defaults.
class SpawnAttributes {
 public:
  SpawnAttributes() : made_(::posix_spawnattr_init(&attributes_) == 0) {
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    ready_ = made_ && ::posix_spawnattr_setsigdefault(&attributes_, &defaults) == 0 &&
             ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF) == 0;
  }
  ~SpawnAttributes() {
    if (made_) ::posix_spawnattr_destroy(&attributes_);
  }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  // nullptr, the defaults, when they could not be set up.
  const posix_spawnattr_t* get() const { return ready_ ? &attributes_ : nullptr; }

 private:
  posix_spawnattr_t attributes_;
  bool made_;
  bool ready_ = false;
};

}  // namespace

void SystemLauncher::run_and_wait(std::string_view program, const std::vector<std::string>& arguments) {
  const std::string name = executable_name(program);
  const std::string path = find_executable(name);
  if (path.empty()) return;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(name.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const SpawnAttributes attributes;
  // Ctrl-C meanwhile reaches both; the console ends this program once the other has ended.
  console_.hand_over_terminal();
  pid_t child = 0;
  if (::posix_spawn(&child, path.c_str(), nullptr, attributes.get(), argv.data(), environ) == 0) {
    started_program::set(child);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    started_program::set(0);
  }
  console_.take_back_terminal();
}

}  // namespace platform
