#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"
#include "support/controlled_clock.h"
#include "support/program_run.h"
#include "timing/partbench.h"

namespace {

// Calls of one sort of the first `length` numbers of a row generated from the seed the
// controlled clock hands out.
std::pair<int, int> calls_of_one_sort(int rows, int length) {
  platform::Random random;
  random.seed(testing_support::ControlledClock().tick_ms());
  auto s1 = std::make_unique<partbench::Sorting>();
  for (long i = 1; i <= rows * 1000L; ++i) s1->R[i] = static_cast<std::uint16_t>(random.below(16000));
  auto s2 = std::make_unique<partbench::Sorting>(*s1);
  partbench::QSREK1(*s1, 1, static_cast<std::uint16_t>(length));
  partbench::QSREK2(*s2, 1, static_cast<std::uint16_t>(length));
  return {s1->HIVDB1, s2->HIVDB2};
}

std::string table_row(int n, std::pair<int, int> calls) {
  char buf[128];
  // With one hundredth a reading: 99 sorts in 101 hundredths, 99 copies in 1, so 100 / 99.
  std::snprintf(buf, sizeof buf, "%15d | %7d | %7d | %9s | %9s | %9s", n, calls.first, calls.second, "101.01010",
                "101.01010", "101.01010");
  return buf;
}

TEST(PartbenchDialogue, RejectedAnswersThenTwoRows) {
  testing_support::ControlledClock clock(3600000, 1);
  const auto run = testing_support::run_program(partbench::run, "0\n17\nabc\n2\nx", clock);
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> expected = {
      std::string(33, ' ') + "QuickSort idők",
      "",
      "",
      " N [1..16]:0",
      " N [1..16]:17",
      " N [1..16]:abc",
      " N [1..16]:2",
      "",
      "             N  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő",
      "         -------+---------+---------+-----------+-----------+-----------",
      table_row(1000, calls_of_one_sort(2, 1000)),
      table_row(2000, calls_of_one_sort(2, 2000)),
      "",
      "",
  };
  EXPECT_EQ(run.rows(1, 14), expected) << run.screen_text();
  EXPECT_EQ(run.screen.cursor_y(), 14) << "the key is awaited below the empty line";
  EXPECT_EQ(run.attr(15, 11), 0x0F) << "the length in high intensity";
  EXPECT_EQ(run.attr(20, 11), 0x07);
}

TEST(PartbenchDialogue, TheCopiesTakenOffAreExactlyAsManyAsTheSorts) {
  // A sort loop of 250 sorts in 101 hundredths whose copies take 3 gives 98 / 250.
  testing_support::ControlledClock clock;
  std::vector<std::uint32_t> readings = {0};
  for (std::uint32_t i = 0; i < 250; ++i) readings.push_back(i * 99 / 250);
  readings.push_back(100);  // the check that ends the loop
  readings.push_back(101);  // the stop
  readings.push_back(200);  // the copies start ...
  readings.push_back(203);  // ... and stop
  for (std::uint32_t r : readings) clock.script({r});
  const auto run = testing_support::run_program(partbench::run, "1\nx", clock);
  EXPECT_EQ(run.row(8).substr(35, 12), " |  39.20000") << run.screen_text();
}

TEST(PartbenchDialogue, CopiesSlowerThanTheSortsGiveNoNegativeTime) {
  testing_support::ControlledClock clock;
  clock.script({0, 0, 100, 101, 200, 400});  // one sort in 101, its one copy in 200
  const auto run = testing_support::run_program(partbench::run, "1\nx", clock);
  EXPECT_EQ(run.row(8).substr(35, 12), " |   0.00000") << run.screen_text();
}

}  // namespace
