#pragma once
// The stopwatch of the timing programs: hundredths of a second of the local time of day.
#include <cstdint>

#include "platform/clock.h"

namespace toolkit {

class Stopwatch {
 public:
  explicit Stopwatch(platform::Clock& clock) : clock_(clock) {}

  void MERESINDULJ();
  void MERESALLJ();
  // Hundredths since the last start; changes nothing. Inline: it is read inside the
  // timing loops, where one call more costs a fifth of the reading.
  std::uint32_t ELTELTSZMP() const { return since_start(reading()); }
  // Changes whenever the program continues after a stop.
  std::uint32_t continuations() const { return clock_.continuations(); }

  std::uint32_t KEZDOIDO = 0;
  std::uint32_t VEGIDO = 0;
  std::uint64_t IDOTARTAM = 0;

 private:
  std::uint32_t reading() const { return NAGY0 + clock_.hundredths_of_day(); }
  // A reading below the start lies past midnight, so no duration is ever negative.
  std::uint32_t since_start(std::uint32_t reading) const {
    return reading >= KEZDOIDO ? reading - KEZDOIDO : reading + platform::Clock::kHundredthsPerDay - KEZDOIDO;
  }

  platform::Clock& clock_;
  // Added to every reading, as the stopwatch has always done; it is 0 and nothing changes it.
  static constexpr std::uint32_t NAGY0 = 0;
};

}  // namespace toolkit
