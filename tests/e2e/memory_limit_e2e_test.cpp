// Memory that runs out is an error stop, never an abort: under an address-space limit too
// small for its stack a program stops with error 202, under one that leaves the stack but not
// the rest with error 203 (heap overflow), above both it runs.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "piped_run.h"
#include "pty_session.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

TEST(MemoryLimit, ScanbenchUnderEveryLimitRunsOrEndsWithAnErrorStop) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit";
#endif
  const testing_support::ScratchFolder folder("memory_limit");
  std::set<int> seen;
  for (int kb = 36000; kb <= 40000; kb += 250) {
    SCOPED_TRACE(kb);
    e2e::PipedRun r;
    r.argv = {"/bin/sh", "-c", "ulimit -v " + std::to_string(kb) + "; exec \"$0\"", e2e::program("Scanbench")};
    r.input = "";  // the keys end at the first prompt
    r.folder = folder.path();
    r.timeout = 20s;
    const auto result = e2e::run_piped(r);
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.signal, 0) << result.err;
    EXPECT_NE(result.out.find("Runtime error " + std::to_string(result.status) + " at $"), std::string::npos)
        << result.out << result.err;
    seen.insert(result.status);
  }
  EXPECT_EQ(seen, (std::set<int>{100, 202, 203})) << "the runs that have the memory end at the first prompt";
}

}  // namespace
