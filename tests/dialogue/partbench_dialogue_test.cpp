#include <gtest/gtest.h>

#include "support/controlled_clock.h"
#include "support/program_run.h"
#include "timing/partbench.h"

namespace {

TEST(PartbenchDialogue, Placeholder) {
  testing_support::ControlledClock clock;
  const auto run = testing_support::run_program(partbench::run, "1\nx", clock);
  EXPECT_EQ(run.status, 0);
}

}  // namespace
