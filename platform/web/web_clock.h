#pragma once
// The clock of the browser edition: the page's monotonic performance clock (microsecond
// resolution or coarser, as the browser rounds it), offset once to the local time of day.
#include "platform/clock.h"

namespace platform {

class WebClock final : public Clock {
 public:
  WebClock();
  std::uint32_t hundredths_of_day() override;
  std::uint32_t tick_ms() override;

 private:
  double local_minus_monotonic_ms_ = 0;
};

}  // namespace platform
