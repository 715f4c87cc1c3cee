#include "platform/windows/performance_clock.h"

#include <windows.h>

namespace platform {
namespace {

std::int64_t counter() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

}  // namespace

// Windows keeps the counter's frequency fixed from boot, so it is asked once.
PerformanceClock::PerformanceClock() {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  frequency_ = frequency.QuadPart > 0 ? frequency.QuadPart : 1;
  SYSTEMTIME local{};
  GetLocalTime(&local);
  start_count_ = counter();
  start_ms_ = ((local.wHour * 60 + local.wMinute) * 60 + local.wSecond) * 1000 + local.wMilliseconds;
}

// Split into whole seconds and the rest, so the product never overflows however long it runs.
std::int64_t PerformanceClock::since_start(std::int64_t per_second) const {
  const std::int64_t elapsed = counter() - start_count_;
  return elapsed / frequency_ * per_second + elapsed % frequency_ * per_second / frequency_;
}

std::uint32_t PerformanceClock::hundredths_of_day() {
  return static_cast<std::uint32_t>((start_ms_ + since_start(1000)) / 10 % kHundredthsPerDay);
}

std::uint32_t PerformanceClock::tick_ms() { return static_cast<std::uint32_t>(since_start(1000)); }

}  // namespace platform
