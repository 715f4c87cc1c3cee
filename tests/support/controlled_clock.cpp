/*
 * Each reading gives the next scripted time or, with the script spent, the last time plus a step,
 * wrapped at the day's end.
 */
#include "support/controlled_clock.h"

namespace testing_support {

std::uint32_t ControlledClock::hundredths_of_day() {
  ++readings_;
  if (!scripted_.empty()) {
    now_ = scripted_.front();
    scripted_.pop_front();
  } else if (!first_) {
    now_ = (now_ + step_) % kHundredthsPerDay;
  }
  // A scripted reading counts as the first too, so the one after the script already steps.
  first_ = false;
  if (readings_ == stop_reading_) {
    now_ = (now_ + stopped_) % kHundredthsPerDay;
    ++continuations_;
  }
  return now_;
}

}  // namespace testing_support
