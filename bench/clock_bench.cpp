// The cost of a stopwatch reading against a bare query of the kernel's clock.
#include <ctime>

#include "bench/ratios.h"
#include "bench/stopwatch_readings.h"
#include "platform/native/system_clock.h"

namespace {

bench::Work clock_gettime_readings() {
  return [] {
    timespec ts{};
    for (int i = 0; i < bench::kReadings; ++i) {
      clock_gettime(CLOCK_REALTIME, &ts);
      bench::keep(ts);
    }
  };
}

const bool registered = [] {
  bench::register_alternated({"BM_clock_gettime_realtime", "BM_ELTELTSZMP"},
                             {clock_gettime_readings(), bench::stopwatch_readings<platform::SystemClock>()});
  return true;
}();

// The precise query waits on the time-stamp counter, whose latency other work on the machine
// leaves alone, while the coarse reading is a few instructions that a busy sibling core slows:
// the ratio is about 0.22 on a quiet machine and 0.33 to 0.37 beside a build. A time-zone
// lookup per reading (about 60) or a precise query (1 and more) still fails at once.
const bench::RegisterRatio clock_ratio("BM_ELTELTSZMP", "BM_clock_gettime_realtime", 0.0, 0.5);

}  // namespace
