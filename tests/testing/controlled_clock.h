#pragma once
// A clock the test drives: each time-of-day reading returns the next scripted value, then
// goes on from the last one in steps.
#include <cstdint>
#include <deque>

#include "platform/clock.h"

namespace test_doubles {

class ControlledClock final : public platform::Clock {
 public:
  explicit ControlledClock(std::uint32_t start = 0, std::uint32_t step = 1) : now_(start), step_(step) {}

  // Readings (hundredths since midnight) handed out before the stepping resumes.
  void script(std::initializer_list<std::uint32_t> readings) { scripted_.insert(scripted_.end(), readings); }
  void set_step(std::uint32_t step) { step_ = step; }
  int readings() const { return readings_; }
  // The program is stopped for `hundredths` just before time-of-day reading number `reading`
  // (from 1): that reading is as much later, and the program counts one continuation more.
  void stop_before_reading(int reading, std::uint32_t hundredths) {
    stop_reading_ = reading;
    stopped_ = hundredths;
  }

  std::uint32_t hundredths_of_day() override;
  std::uint32_t tick_ms() override { return 4711; }
  std::uint32_t continuations() override { return continuations_; }

 private:
  std::uint32_t now_;
  std::uint32_t step_;
  bool first_ = true;
  int readings_ = 0;
  int stop_reading_ = 0;
  std::uint32_t stopped_ = 0;
  std::uint32_t continuations_ = 0;
  std::deque<std::uint32_t> scripted_;
};

}  // namespace test_doubles
