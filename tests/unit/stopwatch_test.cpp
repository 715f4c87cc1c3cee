/*
 * Checks time measurement in hundredths of a second since midnight against a clock whose readings
 * are scripted or advance by a fixed step. Each start, elapsed query and stop takes one reading,
 * so a script must list them in call order. The timing loop uses the same stopwatch, which is why
 * its own checks of the limit use up readings too.
 */
#include "toolkit/stopwatch.h"

#include <gtest/gtest.h>

#include "testing/controlled_clock.h"
#include "toolkit/timing_loop.h"

namespace {

using test_doubles::ControlledClock;
using toolkit::Stopwatch;

TEST(Stopwatch, ReadsHundredthsSinceMidnight) {
  ControlledClock clock;
  clock.script({8639999, 0});
  Stopwatch sw(clock);
  sw.MERESINDULJ();
  EXPECT_EQ(sw.KEZDOIDO, 8639999u);
  sw.MERESINDULJ();
  EXPECT_EQ(sw.KEZDOIDO, 0u);
}

TEST(Stopwatch, BeforeAnyStartElapsedIsTheTimeOfDay) {
  ControlledClock clock;
  clock.script({123456});
  Stopwatch sw(clock);
  EXPECT_EQ(sw.ELTELTSZMP(), 123456u);
}

TEST(Stopwatch, TwoStopsMeasureFromTheSameStart) {
  ControlledClock clock;
  clock.script({1000, 1040, 1050, 1090});
  Stopwatch sw(clock);
  sw.MERESINDULJ();
  sw.MERESALLJ();
  EXPECT_EQ(sw.IDOTARTAM, 40u);
  EXPECT_EQ(sw.ELTELTSZMP(), 50u);
  sw.MERESALLJ();
  EXPECT_EQ(sw.VEGIDO, 1090u);
  EXPECT_EQ(sw.IDOTARTAM, 90u);
}

TEST(Stopwatch, AcrossMidnightTheDurationIsTheTrueLength) {
  ControlledClock clock;
  clock.script({8639950, 8639999, 20, 70});
  Stopwatch sw(clock);
  // A day has 8640000 hundredths. From 8639950, the reading 20 gives 8640000 - 8639950 + 20 = 70,
  // and the stop at 70 gives 120.
  sw.MERESINDULJ();
  EXPECT_EQ(sw.ELTELTSZMP(), 49u);
  EXPECT_EQ(sw.ELTELTSZMP(), 70u) << "a reading below the start lies after midnight";
  sw.MERESALLJ();
  EXPECT_EQ(sw.IDOTARTAM, 120u);
}

TEST(TimingLoop, RunsUntilTheLimitAndCountsTheRunsMade) {
  ControlledClock clock(5000, 1);  // each reading one hundredth later
  Stopwatch sw(clock);
  int runs = 0;
  const auto made = toolkit::time_runs(sw, 100, [&] { ++runs; });
  // Start at 5000; readings 5001..5099 allow a run each, 5100 ends the loop, the stop reads 5101.
  EXPECT_EQ(made, 99u);
  EXPECT_EQ(runs, 99);
  EXPECT_EQ(sw.IDOTARTAM, 101u);
  EXPECT_DOUBLE_EQ(toolkit::per_run(sw.IDOTARTAM, made), 101.0 / 99.0);
}

TEST(TimingLoop, AOneRunLongerThanTheLimitIsMadeOnceAndTakesTheWholeDuration) {
  ControlledClock clock;
  // Start at 0, a check at 0 that allows the run, a check at 130 that ends the loop, and the stop
  // at 131.
  clock.script({0, 0, 130, 131});
  Stopwatch sw(clock);
  const auto made = toolkit::time_runs(sw, 50, [] {});
  EXPECT_EQ(made, 1u);
  EXPECT_DOUBLE_EQ(toolkit::per_run(sw.IDOTARTAM, made), 131.0);
}

TEST(TimingLoop, AlwaysMakesOneRunEvenIfTheClockJumpsAtOnce) {
  ControlledClock clock;
  // The first check already reads 500, past the limit of 100, yet the count is 1, so dividing by
  // it stays possible.
  clock.script({0, 500, 501});
  Stopwatch sw(clock);
  EXPECT_EQ(toolkit::time_runs(sw, 100, [] {}), 1u);
}

}  // namespace
