/*
 * Keeps a fixed table of eight folder entries awaiting removal: hold claims the first free slot,
 * forget releases it, and remove_all unlinks whatever is still held.
 */
#include "platform/posix/unfinished_entries.h"

#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform::unfinished_files {
namespace {

// A handler reads a slot's entry only while `held` is set, and the entry is written before.
struct Slot {
  std::atomic<bool> held{false};
  int folder = -1;
  char name[NAME_MAX + 1];
};
// A lock inside a signal handler could deadlock with the code it interrupted, so the flag must
// need none.
static_assert(std::atomic<bool>::is_always_lock_free);

std::array<Slot, 8> slots;

}  // namespace

bool hold(int folder, const std::string& name, int& slot) {
  if (name.size() > NAME_MAX) return false;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].held.load()) continue;
    slots[i].folder = folder;
    std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
    slots[i].held.store(true);
    slot = static_cast<int>(i);
    return true;
  }
  return false;
}

void forget(int slot) { slots[static_cast<std::size_t>(slot)].held.store(false); }

void remove_all() {
  for (Slot& slot : slots) {
    // The exchange frees the slot before unlinking, so a repeated call skips it.
    if (slot.held.exchange(false)) ::unlinkat(slot.folder, slot.name, 0);
  }
}

}  // namespace platform::unfinished_files
