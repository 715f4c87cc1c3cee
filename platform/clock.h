#pragma once
// The clocks of the programs, injectable so that tests drive the timing loops.
#include <cstdint>
#include <ctime>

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
