// A stop of the program (Ctrl-Z, SIGSTOP) during a measurement: the measuring programs
// measure again what it fell into, so the screen and the CSV rows hold the same times as a
// run without the stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan/scanbench.h"
#include "support/program_run.h"
#include "testing/controlled_clock.h"
#include "timing/choosebench.h"
#include "timing/fibbench.h"
#include "timing/partbench.h"

namespace {

using test_doubles::ControlledClock;
using testing_support::ProgramRun;

struct MeasuringProgram {
  std::string name;
  platform::ProgramBody body;
  std::string typed;
};

void PrintTo(const MeasuringProgram& p, std::ostream* os) { *os << p.name; }

// Scanbench: 200 elements, so no listing; each demonstration once, the sorts at the
// recommended degree.
const MeasuringProgram kPrograms[] = {
    {"Partbench", partbench::run, "2\nx"},
    {"Choosebench", choosebench::run, "3\nx"},
    {"Fibbench", fibbench::run, "3\nx"},
    {"Scanbench", scanbench::run, "200\rn i i \r \r "},
};

ProgramRun run(const MeasuringProgram& program, ControlledClock& clock) {
  testing_support::RunOptions options;
  options.typed = program.typed;
  options.clock = &clock;
  options.arguments = {"--csv", "t.csv"};
  options.file_options = {"--csv"};
  return testing_support::run_program(program.body, options);
}

class StoppedMeasurement : public ::testing::TestWithParam<MeasuringProgram> {};

// Stops of 50 seconds at points spread over the run: a time that kept one would be hundreds
// of times its neighbours'.
TEST_P(StoppedMeasurement, IsMeasuredAgainAndShowsTheTimeOfARunWithoutTheStop) {
  ControlledClock steady;
  const ProgramRun unstopped = run(GetParam(), steady);
  ASSERT_EQ(unstopped.status, 0) << unstopped.screen_text();
  const int readings = steady.readings();
  ASSERT_GT(readings, 500);
  for (int part = 1; part <= 4; ++part) {
    const int reading = readings * part / 5;
    SCOPED_TRACE("stopped before reading " + std::to_string(reading) + " of " + std::to_string(readings));
    ControlledClock clock;
    clock.stop_before_reading(reading, 5000);
    const ProgramRun stopped = run(GetParam(), clock);
    EXPECT_EQ(stopped.status, 0);
    EXPECT_GT(clock.readings(), readings) << "the measurement the stop fell into is made again";
    EXPECT_EQ(stopped.screen_text(), unstopped.screen_text());
    EXPECT_EQ(stopped.files.at("t.csv"), unstopped.files.at("t.csv"));
  }
}

INSTANTIATE_TEST_SUITE_P(MeasuringPrograms, StoppedMeasurement, ::testing::ValuesIn(kPrograms),
                         [](const auto& test) { return test.param.name; });

}  // namespace
