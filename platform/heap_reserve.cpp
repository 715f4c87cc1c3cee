#include "platform/heap_reserve.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

#include "platform/console.h"
#include "platform/stop_numbers.h"

namespace platform {
namespace {

// Large enough to be a mapping of its own, so that giving it back frees address space too.
constexpr std::size_t kReserveBytes = 256 * 1024;
char* reserve = nullptr;
void (*restore_console)() = nullptr;

void on_heap_overflow() {
  static std::atomic<bool> stopping{false};
  if (stopping.exchange(true)) {
    restore_console();
    std::_Exit(stop_number::kHeapOverflow);
  }
  delete[] std::exchange(reserve, nullptr);
  runtime_error(stop_number::kHeapOverflow);
}

}  // namespace

void stop_on_heap_overflow(void (*restore)()) {
  restore_console = restore;
  reserve = new (std::nothrow) char[kReserveBytes];
  std::set_new_handler(on_heap_overflow);
}

}  // namespace platform
