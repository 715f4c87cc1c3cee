#include "platform/reading_pace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using platform::ReadingPace;

struct Paced {
  double most_lag_ms = 0;  // the oldest a repeated reading was, in true time
  long real_readings = 0;
};

// `calls` readings, the n-th at true time n * ms_per_call(n), of a clock that shows the time
// rounded down to `resolution_ms`.
template <class Pace>
Paced read_at(Pace ms_per_call, long calls, double resolution_ms) {
  ReadingPace pace;
  Paced result;
  double now = 0, last_real = 0;
  pace.restart(0);
  for (long n = 1; n <= calls; ++n) {
    now += ms_per_call(n);
    if (pace.due()) {
      pace.read(std::floor(now / resolution_ms) * resolution_ms);
      last_real = now;
      ++result.real_readings;
    }
    result.most_lag_ms = std::max(result.most_lag_ms, now - last_real);
  }
  return result;
}

TEST(ReadingPace, AtAnySteadyPaceTheReadingsLagLessThanAMillisecondAndCostFewRealOnes) {
  struct Case {
    double ms_per_call;
    double resolution_ms;
  };
  for (const Case c :
       {Case{0.000005, 0.001}, {0.000005, 0.1}, {0.00002, 0.1}, {0.003, 0.1}, {0.1, 0.1}, {0.4, 0.005}, {7.0, 0.1}}) {
    SCOPED_TRACE(testing::Message() << c.ms_per_call << " ms a call, clock of " << c.resolution_ms << " ms");
    const double duration_ms = std::min(2000.0, 4e8 * c.ms_per_call);
    const long calls = std::lround(duration_ms / c.ms_per_call);
    const Paced paced = read_at([&](long) { return c.ms_per_call; }, calls, c.resolution_ms);
    EXPECT_LT(paced.most_lag_ms, 1.0);
    // A quarter of a millisecond or one call at least between real readings, after the ramp up.
    EXPECT_LE(paced.real_readings, duration_ms / std::min(0.25, c.ms_per_call) + 40);
  }
}

TEST(ReadingPace, APaceThatHalvesStillLagsLessThanAMillisecond) {
  const Paced paced = read_at([](long n) { return n < 2000000 ? 0.00001 : 0.00002; }, 4000000, 0.1);
  EXPECT_LT(paced.most_lag_ms, 1.0);
}

TEST(ReadingPace, AReadingOutsideThePaceMakesTheNextOneRealAndMeasuresAnew) {
  ReadingPace pace;
  pace.restart(0);
  for (int i = 0; i < 10000; ++i) {
    if (pace.due()) pace.read(i * 0.00001);
  }
  EXPECT_GT(pace.every(), 1000u);
  pace.restart(5000);
  EXPECT_EQ(pace.every(), 1u);
  EXPECT_TRUE(pace.due());
}

}  // namespace
