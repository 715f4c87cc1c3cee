#include "platform/unfinished_files.h"

#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace platform::unfinished_files {
namespace {

// A handler reads a slot's path only while `held` is set, and the path is written before.
struct Slot {
  std::atomic<bool> held{false};
  char path[PATH_MAX];
};
static_assert(std::atomic<bool>::is_always_lock_free);

std::array<Slot, 8> slots;

}  // namespace

bool hold(const std::string& path, int& slot) {
  if (path.size() >= PATH_MAX) return false;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].held.load()) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].held.store(true);
    slot = static_cast<int>(i);
    return true;
  }
  return false;
}

void forget(int slot) { slots[static_cast<std::size_t>(slot)].held.store(false); }

void remove_all() {
  for (Slot& slot : slots) {
    if (slot.held.exchange(false)) ::unlink(slot.path);
  }
}

}  // namespace platform::unfinished_files
