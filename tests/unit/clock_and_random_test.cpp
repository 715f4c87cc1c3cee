/*
 * Tests the real clock against the C library's local time and the random generator for range,
 * spread and repeatability. The clock checks allow for delays and for midnight passing between two
 * readings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <set>
#include <thread>

#include "platform/native/system_clock.h"
#include "platform/random.h"

namespace {

TEST(SystemClock, ReadsTheLocalTimeOfDayAndAdvancesSteadily) {
  platform::SystemClock clock;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const long expected = ((local.tm_hour * 60L + local.tm_min) * 60 + local.tm_sec) * 100;
  const long first = clock.hundredths_of_day();
  const long distance = std::labs(first - expected);
  // Across midnight the plain difference is nearly a day: 8639900 against 10 gives 8639890, which
  // the second condition accepts.
  EXPECT_TRUE(distance <= 200 || distance >= 8640000 - 200) << first << " vs " << expected;

  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const long later = clock.hundredths_of_day();
  // Adding a day before the remainder keeps the advance from going negative over midnight.
  const long advance = (later - first + 8640000) % 8640000;
  EXPECT_GE(advance, 4);
  EXPECT_LE(advance, 100);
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
