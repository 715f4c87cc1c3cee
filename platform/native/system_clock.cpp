#include "platform/native/system_clock.h"

#include <dlfcn.h>

#include "platform/native/terminal_session.h"

namespace platform {
namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;
constexpr std::int64_t kNsPerDay = 86400 * kNsPerSecond;

std::int64_t ns(const timespec& ts) { return static_cast<std::int64_t>(ts.tv_sec) * kNsPerSecond + ts.tv_nsec; }

// The kernel's own clock entry (vdso(7)): the C library's wrapper around it costs a third
// of a coarse reading more. Without one, the wrapper serves.
SystemClock::ClockQuery kernel_clock_query() {
  if (void* vdso = dlopen("linux-vdso.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
    if (void* entry = dlvsym(vdso, "__vdso_clock_gettime", "LINUX_2.6")) {
      return reinterpret_cast<SystemClock::ClockQuery>(entry);
    }
  }
  return clock_gettime;
}

}  // namespace

// The stopwatch reads hundredths: the coarse clock's few milliseconds of resolution serve
// it, at a fraction of the cost of a precise reading inside every timing loop. It counts
// from the same origin as CLOCK_MONOTONIC and is never set back either.
std::int64_t SystemClock::coarse_ns() const {
  timespec ts{};
  query_(CLOCK_MONOTONIC_COARSE, &ts);
  return ns(ts);
}

SystemClock::SystemClock() : query_(kernel_clock_query()) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t steady = coarse_ns();
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const std::int64_t local_ns = ns(now) + static_cast<std::int64_t>(local.tm_gmtoff) * kNsPerSecond;
  // Kept within one day and non-negative, so every reading's sum is positive.
  local_minus_monotonic_ns_ = ((local_ns - steady) % kNsPerDay + kNsPerDay) % kNsPerDay;
}

std::uint32_t SystemClock::hundredths_of_day() {
  const auto since = static_cast<std::uint64_t>(coarse_ns() + local_minus_monotonic_ns_);
  return static_cast<std::uint32_t>(since / 10000000 % kHundredthsPerDay);
}

std::uint32_t SystemClock::tick_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::uint32_t>(ns(ts) / 1000000);
}

std::uint32_t SystemClock::continuations() { return terminal_session::continuations(); }

}  // namespace platform
