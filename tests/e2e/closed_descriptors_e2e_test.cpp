// The nine programs started with a standard descriptor closed, as `prog <&-` does: a closed
// keyboard is the end of keyboard input at the first wait, a closed output a write error;
// neither hangs, and no pipe of the program's own ever stands in for them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "piped_run.h"
#include "pty_session.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

const char* const kNine[] = {"Partbench", "Choosebench", "Fibbench", "Scanbench", "Rectrace",
                             "Leafmake",  "Leafview",    "Runpack",  "Runview"};

e2e::PipedResult run_with(const char* program, const std::string& redirection, const std::string& folder) {
  e2e::PipedRun r;
  r.argv = {"/bin/sh", "-c", "exec \"$0\" " + redirection, e2e::program(program)};
  r.input = "1\n";
  r.folder = folder;
  r.timeout = 10s;
  return e2e::run_piped(r);
}

TEST(ClosedDescriptors, EveryProgramEndsOnAClosedKeyboardOrOutputWithItsErrorStop) {
  const struct {
    const char* redirection;
    int number;
    std::string e2e::PipedResult::*message;  // where the error stop is written; nowhere when all are closed
  } cases[] = {{"<&-", 100, &e2e::PipedResult::out},
               {">&-", 101, &e2e::PipedResult::err},
               {"<&- >&- 2>&-", 101, nullptr}};
  const testing_support::ScratchFolder folder("closed_descriptors");
  for (const auto& c : cases) {
    for (const char* program : kNine) {
      SCOPED_TRACE(std::string(program) + " " + c.redirection);
      const auto r = run_with(program, c.redirection, folder.path());
      ASSERT_TRUE(r.exited) << "no hang";
      EXPECT_EQ(r.status, c.number);
      if (c.message != nullptr) {
        const std::string& text = r.*c.message;
        EXPECT_NE(text.find("Runtime error " + std::to_string(c.number) + " at $"), std::string::npos) << text;
      }
    }
  }
}

}  // namespace
