// A measuring program stopped from outside in the middle of a row, with the real clock: the
// row is measured again once it continues, so its time does not hold the stopped seconds.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "program_end.h"
#include "pty_session.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kTableTime = 60s;

// The recursive form's time in a Fibbench row: the fourth field between bars.
double recursive_time(const std::string& row) {
  std::size_t bar = 0;
  for (int i = 0; i < 3; ++i) bar = row.find('|', bar) + 1;
  return std::stod(row.substr(bar));
}

// Row 1 is FIBREK(1), one call as in row 0. Without the measurement made again, its time
// held four stopped seconds over half a second of runs: nine times row 0's.
TEST(StoppedMeasurement, ARowStoppedMidwayIsMeasuredAgainAndStaysInLineWithTheRowBefore) {
  e2e::PtySession s({e2e::program("Fibbench")});
  ASSERT_TRUE(s.wait_for_text("N [0..30]:", 20s)) << s.screen_text();
  s.send("1\r");
  ASSERT_TRUE(s.wait_for([&] { return s.row(8).size() >= 48; }, kTableTime)) << s.screen_text();
  s.pump(500ms);  // row 1's recursive form is a second long: this is its middle
  ASSERT_EQ(kill(s.pid(), SIGSTOP), 0);
  ASSERT_TRUE(s.wait_for([&] { return e2e::stopped(s.pid()); }, 5s));
  s.pump(4s);
  ASSERT_EQ(kill(s.pid(), SIGCONT), 0);
  ASSERT_TRUE(s.wait_for([&] { return s.row(9).size() >= 48; }, kTableTime)) << s.screen_text();

  const double before = recursive_time(s.row(8)), stopped = recursive_time(s.row(9));
  EXPECT_GT(before, 0) << s.row(8);
  EXPECT_LT(stopped, 3 * before) << s.row(8) << "\n" << s.row(9);
  e2e::expect_key_ends_it(s, " ");
}

}  // namespace
