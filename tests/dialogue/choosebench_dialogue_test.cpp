#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "testing/controlled_clock.h"
#include "timing/choosebench.h"

namespace {

using test_doubles::ControlledClock;
using testing_support::ProgramRun;
using testing_support::run_program;

// With a reading one hundredth after the other, a loop of 50 hundredths makes 49 runs
// and lasts 51: 51 / 49 hundredths, shown as 104.08163 ten-thousandths. (The title, the
// prompt and the header are the main path's screen.)
TEST(ChoosebenchDialogue, TableShowsTheTimeOfOneComputation) {
  ControlledClock clock(0, 1);
  const ProgramRun run = run_program(choosebench::run, "1\nx", clock);
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> expected{
      "              0 |       1 |       1 | 104.08163 | 104.08163 | 104.08163",
      "              1 |       1 |       2 | 104.08163 | 104.08163 | 104.08163",
      "",
      "",
  };
  EXPECT_EQ(run.rows(8, 11), expected) << run.screen_text();
  EXPECT_EQ(run.screen.where_y(), 11);
  EXPECT_EQ(run.screen.where_x(), 1);
}

// The table of N = 25 scrolls; rows are found by their K field.
std::string table_row(const ProgramRun& run, int k) {
  // Pads K and its bar to 17 characters, the 15 wide first column plus " |", so K = 1 cannot match
  // the row of 11.
  std::string label = std::to_string(k) + " |";
  label.insert(0, 17 - label.size(), ' ');
  for (int y = 1; y <= 25; ++y) {
    if (run.row(y).starts_with(label)) return run.row(y);
  }
  // Returned as text so that a failed comparison names the missing row.
  return "no row for K = " + std::to_string(k);
}

TEST(ChoosebenchDialogue, EightDigitCallCountShiftsTheRestOfItsRow) {
  ControlledClock clock(0, 100);  // every loop one run of 300 hundredths
  const ProgramRun run = run_program(choosebench::run, "25\nx", clock);
  EXPECT_EQ(run.status, 0);
  // 300 hundredths are 30000 ten-thousandths, twelve characters that overrun the field of nine.
  const std::string times = " 30000.00000 | 30000.00000 | 30000.00000";
  EXPECT_EQ(table_row(run, 11), "             11 | 8914799 |      12 |" + times);
  // The count is twice the binomial coefficient less one: 2 * 5200300 - 1 = 10400599, one digit
  // more than its field of seven. The neighbouring rows, with seven digits, still fit.
  EXPECT_EQ(table_row(run, 12), "             12 | 10400599 |      13 |" + times);
  EXPECT_EQ(table_row(run, 13), "             13 | 10400599 |      14 |" + times);
  EXPECT_EQ(table_row(run, 14), "             14 | 8914799 |      15 |" + times);
  EXPECT_EQ(table_row(run, 25), "             25 |       1 |      26 |" + times);
}

}  // namespace
