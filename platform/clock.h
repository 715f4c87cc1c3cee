#pragma once
// The clocks of the programs, injectable so that tests drive the timing loops.
#include <cstdint>
#include <ctime>

namespace platform {

struct TimeOfDay {
  std::uint16_t h, m, s, hs;  // hs: hundredths, the milliseconds divided by 10
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay time_of_day() = 0;
  virtual std::uint32_t tick_ms() = 0;
};

// Local time of day that advances steadily: the wall clock read once at start, then the
// advance of a monotonic clock, so setting the system clock never makes time run backwards.
class SystemClock final : public Clock {
 public:
  SystemClock();
  TimeOfDay time_of_day() override;
  std::uint32_t tick_ms() override;

 private:
  std::int64_t day_ms_at_start_ = 0;
  std::int64_t steady_ms_at_start_ = 0;
};

std::int64_t monotonic_ms();

}  // namespace platform
