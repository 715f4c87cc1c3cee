#include "platform/clock.h"

namespace platform {
namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

}  // namespace

std::int64_t monotonic_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

SystemClock::SystemClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  steady_ms_at_start_ = monotonic_ms();
  tm local{};
  localtime_r(&now.tv_sec, &local);  // the zone is looked up once, not per reading
  const std::int64_t local_ms = (static_cast<std::int64_t>(now.tv_sec) + local.tm_gmtoff) * 1000 + now.tv_nsec / 1000000;
  day_ms_at_start_ = ((local_ms % kDayMs) + kDayMs) % kDayMs;
}

TimeOfDay SystemClock::time_of_day() {
  const auto ms = static_cast<std::uint32_t>((day_ms_at_start_ + monotonic_ms() - steady_ms_at_start_) % kDayMs);
  const std::uint32_t seconds = ms / 1000;
  return TimeOfDay{static_cast<std::uint16_t>(seconds / 3600), static_cast<std::uint16_t>(seconds / 60 % 60),
                   static_cast<std::uint16_t>(seconds % 60), static_cast<std::uint16_t>(ms % 1000 / 10)};
}

std::uint32_t SystemClock::tick_ms() { return static_cast<std::uint32_t>(monotonic_ms()); }

}  // namespace platform
