#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"
#include "support/program_run.h"
#include "testing/controlled_clock.h"
#include "timing/partbench.h"

namespace {

// The sequence of the pool at `index` of a row of a run with `rows` rows, generated from
// the seed the controlled clock hands out.
std::unique_ptr<partbench::Sorting> pool_sequence(int rows, int index) {
  platform::Random random;
  random.seed(test_doubles::ControlledClock().tick_ms());
  auto s = std::make_unique<partbench::Sorting>();
  for (int p = 0; p <= index; ++p) {
    for (long i = 1; i <= rows * 1000L; ++i) s->R[i] = static_cast<std::uint16_t>(random.below(16000));
  }
  return s;
}

// Calls of one sort by QSREK1 and QSREK2 of the first `length` numbers of those sequences.
std::pair<int, int> calls_of_one_sort(int rows, int length, int index1, int index2) {
  auto s1 = pool_sequence(rows, index1);
  auto s2 = pool_sequence(rows, index2);
  partbench::QSREK1(*s1, 1, static_cast<std::uint16_t>(length));
  partbench::QSREK2(*s2, 1, static_cast<std::uint16_t>(length));
  return {s1->HIVDB1, s2->HIVDB2};
}

// With one hundredth a reading: 99 sorts in 101 hundredths, 99 copies in 1, so 100 / 99.
constexpr std::array<const char*, 3> kStepTimes = {"101.01010", "101.01010", "101.01010"};

std::string table_row(int n, std::pair<int, int> calls, const std::array<const char*, 3>& times = kStepTimes) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%15d | %7d | %7d | %9s | %9s | %9s", n, calls.first, calls.second, times[0], times[1],
                times[2]);
  return buf;
}

TEST(PartbenchDialogue, RejectedAnswersThenTwoRows) {
  test_doubles::ControlledClock clock(3600000, 1);
  const auto run = testing_support::run_program(partbench::run, "0\n17\nabc\n2\nx", clock);
  EXPECT_EQ(run.status, 0);
  // Each refused answer on a row of its own, the table below them (its title and header are
  // the main path's screen).
  const std::vector<std::string> answers = {" N [1..16]:0", " N [1..16]:17", " N [1..16]:abc", " N [1..16]:2", ""};
  EXPECT_EQ(run.rows(4, 8), answers) << run.screen_text();
  const std::vector<std::string> table = {
      // The 99th sort of each form sorts the third sequence of the pool.
      table_row(1000, calls_of_one_sort(2, 1000, 2, 2)),
      table_row(2000, calls_of_one_sort(2, 2000, 2, 2)),
      "",
      "",
  };
  EXPECT_EQ(run.rows(11, 14), table) << run.screen_text();
  EXPECT_EQ(run.screen.cursor_y(), 14) << "the key is awaited below the empty line";
}

// The program of the last observed run, kept for reading its pool afterwards.
std::unique_ptr<partbench::Partbench> observed;

int run_observed(platform::Machine& machine) {
  observed = std::make_unique<partbench::Partbench>(machine);
  return observed->run();
}

// Clock readings of one form whose loop makes `sorts` sorts in 100 hundredths, and whose
// restorations alone take 1.
void script_form(test_doubles::ControlledClock& clock, int sorts) {
  clock.script({0});
  for (int i = 0; i < sorts; ++i) clock.script({0});
  clock.script({100, 100, 200, 201});
}

TEST(PartbenchDialogue, EverySortRestoresTheNextSequenceOfThePoolAndTheCalibrationTheSame) {
  test_doubles::ControlledClock clock;
  const int sorts[] = {20, 11, 17};
  for (int n : sorts) script_form(clock, n);
  const auto run = testing_support::run_program(run_observed, "1\nx", clock);
  ASSERT_EQ(run.status, 0);

  // The calls shown are those of the last sort of each form, of the sequence it restored: the
  // sorts take the pool from its start and in turn.
  const auto calls = calls_of_one_sort(1, 1000, 19 % 16, 10);
  // 99 hundredths over 20, 11 and 17 sorts.
  EXPECT_EQ(run.row(8), table_row(1000, calls, {"495.00000", "900.00000", "582.35294"})) << run.screen_text();

  // The pool holds 16 different sequences.
  for (int a = 0; a < 16; ++a) {
    for (int b = a + 1; b < 16; ++b) {
      const std::uint16_t* first = &observed->R0[a][1];
      EXPECT_FALSE(std::equal(first, first + 1000, &observed->R0[b][1])) << "sequences " << a << " and " << b;
    }
  }
  // The last form's calibration took the pool from its start and in turn too: its 17th copy,
  // the last thing restored, is the pool's first sequence again.
  EXPECT_TRUE(std::equal(&observed->sorting.R[1], &observed->sorting.R[1] + 1000, &observed->R0[16 % 16][1]));
  observed.reset();
}

TEST(PartbenchDialogue, TheCopiesTakenOffAreExactlyAsManyAsTheSorts) {
  // A sort loop of 250 sorts in 101 hundredths whose copies take 3 gives 98 / 250.
  test_doubles::ControlledClock clock;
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
  test_doubles::ControlledClock clock;
  clock.script({0, 0, 100, 101, 200, 400});  // one sort in 101, its one copy in 200
  const auto run = testing_support::run_program(partbench::run, "1\nx", clock);
  EXPECT_EQ(run.row(8).substr(35, 12), " |   0.00000") << run.screen_text();
}

}  // namespace
