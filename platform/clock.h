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
  // How often the program has been continued after a stop (Ctrl-Z, SIGSTOP): a measurement
  // during which this changed holds time the program did not run. Where nothing can stop
  // the program (the browser) it never changes.
  virtual std::uint32_t continuations() { return 0; }
};

}  // namespace platform
