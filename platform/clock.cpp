/*
 * Tells local time of day from the monotonic clock plus an offset taken once at construction, so
 * later steps of the system clock or daylight-saving changes do not move the readings.
 */
#include "platform/clock.h"

#include <ctime>

namespace platform {
namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;
constexpr std::int64_t kNsPerDay = 86400 * kNsPerSecond;

std::int64_t ns(const timespec& ts) { return static_cast<std::int64_t>(ts.tv_sec) * kNsPerSecond + ts.tv_nsec; }

std::int64_t monotonic_ns() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ns(ts);
}

}  // namespace

SystemClock::SystemClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t steady = monotonic_ns();
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const std::int64_t local_ns = ns(now) + static_cast<std::int64_t>(local.tm_gmtoff) * kNsPerSecond;
  // Kept within one day and non-negative, so every reading's sum is positive.
  local_minus_monotonic_ns_ = ((local_ns - steady) % kNsPerDay + kNsPerDay) % kNsPerDay;
}

std::uint32_t SystemClock::hundredths_of_day() {
  const auto since = static_cast<std::uint64_t>(monotonic_ns() + local_minus_monotonic_ns_);
  // 10000000 ns are one hundredth; the modulo starts again at midnight, so 8639999 is followed by
  // 0.
  return static_cast<std::uint32_t>(since / 10000000 % kHundredthsPerDay);
}

// The cast wraps after about 49.7 days; unsigned differences of two readings stay right across one
// wrap.
std::uint32_t SystemClock::tick_ms() { return static_cast<std::uint32_t>(monotonic_ns() / 1000000); }

}  // namespace platform
