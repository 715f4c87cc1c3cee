#pragma once
// The clocks of the programs, injectable so that tests drive the timing loops.
#include <cstdint>

namespace platform {

class Clock {
 public:
  static constexpr std::uint32_t kHundredthsPerDay = 8640000;

  virtual ~Clock() = default;
  // Local time of day in hundredths of a second since midnight, 0..8639999: the
  // milliseconds divided by 10, truncated.
  virtual std::uint32_t hundredths_of_day() = 0;
  virtual std::uint32_t tick_ms() = 0;
};

// Local time of day that advances steadily: the wall clock read once at start, then the
// advance of a monotonic clock, so setting the system clock never makes time run backwards.
// One reading is one clock query and a few multiplications: the time zone is looked up once.
class SystemClock final : public Clock {
 public:
  SystemClock();
  std::uint32_t hundredths_of_day() override;
  std::uint32_t tick_ms() override;

 private:
  std::int64_t local_minus_monotonic_ns_ = 0;
};

}  // namespace platform
