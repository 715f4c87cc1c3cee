/*
 * Checks that a body run by run_on_large_stack has at least the stack asked for, and that a stack
 * that cannot be had ends in error 202 before the body starts. The first case measures the stack
 * from inside the body. The second sees the stop both as a ProgramEnded exception and as a message
 * on the console's screen.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstddef>

#include "platform/console.h"
#include "platform/native/program_main.h"
#include "testing/test_backend.h"

namespace {

// Measures the thread that calls it, so it has to run inside the body. A failed query gives 0,
// which the size check then reports.
std::size_t own_stack_size() {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  std::size_t size = 0;
  pthread_attr_getstacksize(&attr, &size);
  pthread_attr_destroy(&attr);
  return size;
}

TEST(RunOnLargeStack, TheBodyRunsOnAStackOfTheSizeAskedAndGivesItsResult) {
  std::size_t size = 0;
  EXPECT_EQ(platform::run_on_large_stack(32000000,
                                         [&] {
                                           size = own_stack_size();
                                           return 7;
                                         }),
            7);
  EXPECT_GE(size, 32000000u);
}

TEST(RunOnLargeStack, AStackThatCannotBeHadIsAnErrorStopAndTheBodyNeverRuns) {
  test_doubles::TestBackend backend;
  platform::Console console(backend);
  bool ran = false;
  try {
    platform::run_on_large_stack(std::size_t{1} << 48, [&] {  // more than the address space
      ran = true;
      return 0;
    });
    ADD_FAILURE() << "no error stop";
  } catch (const test_doubles::ProgramEnded& end) {
    EXPECT_EQ(end.status, 202);
  }
  EXPECT_FALSE(ran) << "the small stack would crash in a deep recursion";
  // rfind from position 0 matches only at the start of the row, so whatever follows the $ is left
  // open.
  EXPECT_EQ(console.screen().row_text(1).rfind("Runtime error 202 at $", 0), 0u) << console.screen().row_text(1);
}

}  // namespace
