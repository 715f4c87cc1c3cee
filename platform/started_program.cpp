/*
 * Holds one process id in a lock-free atomic that a signal handler can read.
 */
#include "platform/started_program.h"

#include <atomic>
#include <csignal>

namespace platform::started_program {
namespace {

std::atomic<pid_t> running{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

}  // namespace

void set(pid_t pid) { running.store(pid); }

void forward(int sig) {
  // kill with pid 0 would signal this program's own process group.
  if (const pid_t pid = running.load(); pid > 0) ::kill(pid, sig);
}

}  // namespace platform::started_program
