#pragma once
// A stopwatch reading on a machine's clock, as a batch of many readings: each machine's clock
// benchmark sets it against that clock's bare query, batched the same way.
#include <memory>

#include "bench/alternating.h"
#include "bench/keep.h"
#include "toolkit/stopwatch.h"

namespace bench {

inline constexpr int kReadings = 1000;  // a batch call's work is many readings, so calling it costs nothing

template <class MachineClock>
Work stopwatch_readings() {
  auto clock = std::make_shared<MachineClock>();
  auto stopwatch = std::make_shared<toolkit::Stopwatch>(*clock);
  stopwatch->MERESINDULJ();
  return [clock, stopwatch] {
    for (int i = 0; i < kReadings; ++i) keep(stopwatch->ELTELTSZMP());
  };
}

}  // namespace bench
