#pragma once
// The Windows edition's clock: the performance counter, offset once to local time.
#include <cstdint>

#include "platform/clock.h"

namespace platform {

// Local time of day that advances steadily: the local time read once at start, then the
// advance of the performance counter, so setting the system clock never makes time run
// backwards. One reading is one counter query and a few integer operations.
class PerformanceClock final : public Clock {
 public:
  PerformanceClock();
  std::uint32_t hundredths_of_day() override;
  std::uint32_t tick_ms() override;

 private:
  // Whole units of 1/per_second of a second since the start.
  std::int64_t since_start(std::int64_t per_second) const;

  std::int64_t start_count_ = 0;
  std::int64_t frequency_ = 1;
  std::int64_t start_ms_ = 0;  // local time of day at the start
};

}  // namespace platform
