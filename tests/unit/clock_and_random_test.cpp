#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <set>
#include <thread>

#include "platform/native/system_clock.h"
#include "platform/random.h"

namespace {

constexpr long kDay = 8640000;  // hundredths

long hundredths_of_day(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return ((local.tm_hour * 60L + local.tm_min) * 60 + local.tm_sec) * 100;
}

// The bounds grow with the time the test really took, so a loaded machine that holds the test
// back between two readings cannot fail it.
TEST(SystemClock, ReadsTheLocalTimeOfDayAndAdvancesSteadily) {
  platform::SystemClock clock;
  const auto started = std::chrono::steady_clock::now();
  const std::time_t before = std::time(nullptr);
  const long first = clock.hundredths_of_day();
  const std::time_t after = std::time(nullptr);
  // Signed, across midnight too; the coarse clock may lag the precise one by a tick.
  long since_before = (first - hundredths_of_day(before) + kDay) % kDay;
  if (since_before > kDay / 2) since_before -= kDay;
  EXPECT_GE(since_before, -2) << first << " after " << hundredths_of_day(before);
  EXPECT_LE(since_before, (after - before + 1) * 100 + 2) << first << " after " << hundredths_of_day(before);

  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const long later = clock.hundredths_of_day();
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  const long advance = (later - first + kDay) % kDay;
  EXPECT_GE(advance, 4);
  EXPECT_LE(advance, took.count() / 10 + 2);
}

TEST(Random, DrawsStayInRangeAndRepeatForTheSameSeed) {
  platform::Random a, b;
  a.seed(4711);
  b.seed(4711);
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t x = a.below(16000);
    ASSERT_LT(x, 16000u);
    ASSERT_EQ(x, b.below(16000));
    seen.insert(x);
  }
  // Even draws would leave about 16000 * (1 - e^-1.25), some 11400 distinct values.
  EXPECT_GT(seen.size(), 11000u) << "spread over the range";
  for (int i = 0; i < 1000; ++i) {
    const double r = a.real();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

}  // namespace
