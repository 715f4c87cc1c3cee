// The cost of a stopwatch reading against a bare query of the performance counter, which is
// all the Windows clock asks of the system for one.
#include <windows.h>

#include "bench/ratios.h"
#include "bench/stopwatch_readings.h"
#include "platform/windows/performance_clock.h"

namespace {

bench::Work counter_readings() {
  return [] {
    LARGE_INTEGER now{};
    for (int i = 0; i < bench::kReadings; ++i) {
      QueryPerformanceCounter(&now);
      bench::keep(now);
    }
  };
}

const bool registered = [] {
  bench::register_alternated({"BM_QueryPerformanceCounter", "BM_ELTELTSZMP"},
                             {counter_readings(), bench::stopwatch_readings<platform::PerformanceClock>()});
  return true;
}();

// The reading is the query and a few integer divisions: at most twice the query.
const bench::RegisterRatio clock_ratio("BM_ELTELTSZMP", "BM_QueryPerformanceCounter", 0.0, 2.0);

}  // namespace
