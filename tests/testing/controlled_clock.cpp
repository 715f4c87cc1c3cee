/*
 * Lets the script go before the stepping, then adds a stop due at this reading; a first reading
 * without a script is the start value.
 */
#include "testing/controlled_clock.h"

namespace test_doubles {

std::uint32_t ControlledClock::hundredths_of_day() {
  ++readings_;
  if (!scripted_.empty()) {
    now_ = scripted_.front();
    scripted_.pop_front();
  } else if (!first_) {
    now_ = (now_ + step_) % kHundredthsPerDay;
  }
  first_ = false;
  if (readings_ == stop_reading_) {
    now_ = (now_ + stopped_) % kHundredthsPerDay;
    ++continuations_;
  }
  return now_;
}

}  // namespace test_doubles
