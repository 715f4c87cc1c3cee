#pragma once
// The clock of the browser edition: the page's monotonic performance clock (microsecond
// resolution or coarser, as the browser rounds it), offset once to the local time of day.
// A reading costs hundreds of nanoseconds in a worker, so a timing loop's readings read it
// only at the pace that keeps them within a millisecond of the time (see ReadingPace).
#include "platform/clock.h"
#include "platform/reading_pace.h"

namespace platform {

class WebClock final : public Clock {
 public:
  WebClock();
  std::uint32_t hundredths_of_day() override;
  std::uint32_t polled_hundredths_of_day() override;
  std::uint32_t tick_ms() override;

 private:
  std::uint32_t read(double now_ms);

  double local_minus_monotonic_ms_ = 0;
  ReadingPace pace_;
  std::uint32_t last_ = 0;
};

}  // namespace platform
