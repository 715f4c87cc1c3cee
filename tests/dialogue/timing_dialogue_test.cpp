// What the three timing programs share: a refused answer brings the prompt back on the next
// line, and a run that outlasts the measuring loop is made once and keeps its whole duration.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "testing/controlled_clock.h"
#include "timing/choosebench.h"
#include "timing/fibbench.h"

namespace {

using test_doubles::ControlledClock;
using testing_support::ProgramRun;
using testing_support::run_program;

struct TimingProgram {
  const char* name;
  platform::ProgramBody body;
  std::string prompt;
  std::vector<std::string> refused;  // answers out of the bounds or no number
  std::string answer;                // a good one
  // Readings of the clock that make the first run of the first row outlast the loop's limit,
  // and the rows from that one.
  std::vector<std::uint32_t> long_run;
  std::vector<std::string> long_rows;
};

void PrintTo(const TimingProgram& p, std::ostream* os) { *os << p.name; }

const TimingProgram kPrograms[] = {
    {"Fibbench",
     fibbench::run,
     " N [0..30]:",
     {"31", "-1", "abc"},
     "0",
     // Start, check before the run, check after it, stop: 150 hundredths beyond the second.
     {0, 0, 150, 150},
     {"   0 |      0  |       1 | 15000.00000 | 102.02020", ""}},
    {"Choosebench",
     choosebench::run,
     " N [1..25]:",
     {"0", "26", "abc"},
     "1",
     // 70 hundredths beyond the half second.
     {0, 0, 70, 70},
     {"              0 |       1 |       1 | 7000.00000 | 104.08163 | 104.08163"}},
};

class TimingDialogue : public ::testing::TestWithParam<TimingProgram> {};

TEST_P(TimingDialogue, RefusedAnswerRewritesThePromptOnTheNextLine) {
  const TimingProgram& p = GetParam();
  for (const std::string& bad : p.refused) {
    SCOPED_TRACE(bad);
    ControlledClock clock(0, 100);
    const ProgramRun run = run_program(p.body, bad + "\n" + p.answer + "\nx", clock);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.rows(4, 6), (std::vector<std::string>{p.prompt + bad, p.prompt + p.answer, ""})) << run.screen_text();
  }
}

TEST_P(TimingDialogue, SingleRunLongerThanTheLimitKeepsItsWholeDuration) {
  const TimingProgram& p = GetParam();
  ControlledClock clock(0, 1);
  for (std::uint32_t reading : p.long_run) clock.script({reading});
  const ProgramRun run = run_program(p.body, p.answer + "\nx", clock);
  EXPECT_EQ(run.rows(8, 7 + static_cast<int>(p.long_rows.size())), p.long_rows) << run.screen_text();
}

INSTANTIATE_TEST_SUITE_P(Both, TimingDialogue, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<TimingProgram>& case_info) { return case_info.param.name; });

}  // namespace
