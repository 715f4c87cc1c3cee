#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "testing/controlled_clock.h"
#include "timing/fibbench.h"

namespace {

using test_doubles::ControlledClock;
using testing_support::ProgramRun;
using testing_support::run_program;

// With a reading one hundredth after the other, a loop of one second makes 99 runs and
// lasts 101: 101 / 99 hundredths, shown as 102.02020 ten-thousandths. (The title, the prompt
// and the header, and the colours of a row, are the main path's screen.)
TEST(FibbenchDialogue, TableShowsValuesCallsAndTheTimeOfOneRun) {
  ControlledClock clock(0, 1);
  const ProgramRun run = run_program(fibbench::run, "5\nx", clock);
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> expected{
      "   0 |      0  |       1 | 102.02020 | 102.02020",
      "   1 |      1  |       1 | 102.02020 | 102.02020",
      "   2 |      1  |       3 | 102.02020 | 102.02020",
      "   3 |      2  |       5 | 102.02020 | 102.02020",
      "   4 |      3  |       9 | 102.02020 | 102.02020",
      "   5 |      5  |      15 | 102.02020 | 102.02020",
      "",
      "",
  };
  EXPECT_EQ(run.rows(8, 15), expected) << run.screen_text();
  EXPECT_EQ(run.screen.where_y(), 15);
}

TEST(FibbenchDialogue, LargestArgumentFillsTheValueAndCountFields) {
  ControlledClock clock(0, 100);  // every loop one run of 300 hundredths
  const ProgramRun run = run_program(fibbench::run, "30\nx", clock);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.row(23), "  30 | 832040  | 2692537 | 30000.00000 | 30000.00000") << run.screen_text();
  EXPECT_EQ(run.row(24), "");
}

}  // namespace
