#include "support/controlled_clock.h"

namespace testing_support {

platform::TimeOfDay ControlledClock::time_of_day() {
  ++readings_;
  if (!scripted_.empty()) {
    now_ = scripted_.front();
    scripted_.pop_front();
  } else if (!first_) {
    now_ = (now_ + step_) % 8640000;
  }
  first_ = false;
  const std::uint32_t seconds = now_ / 100;
  return {static_cast<std::uint16_t>(seconds / 3600), static_cast<std::uint16_t>(seconds / 60 % 60),
          static_cast<std::uint16_t>(seconds % 60), static_cast<std::uint16_t>(now_ % 100)};
}

}  // namespace testing_support
