#pragma once
// The terminal edition's clock: the kernel's coarse monotonic clock, offset once to local time.
#include <cstdint>
#include <ctime>

#include "platform/clock.h"

namespace platform {

// Local time of day that advances steadily: the wall clock read once at start, then the
// advance of the coarse monotonic clock (a few milliseconds of resolution, cheap to read), so
// setting the system clock never makes time run backwards.
// One reading is one clock query and a few multiplications: the time zone is looked up once.
class SystemClock final : public Clock {
 public:
  using ClockQuery = int (*)(clockid_t, timespec*);

  SystemClock();
  std::uint32_t hundredths_of_day() override;
  std::uint32_t tick_ms() override;
  std::uint32_t continuations() override;

 private:
  std::int64_t coarse_ns() const;

  ClockQuery query_;
  std::int64_t local_minus_monotonic_ns_ = 0;
};

}  // namespace platform
