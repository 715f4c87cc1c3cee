// What every program does with a command line it cannot run with: one line of usage on
// standard error and status 2, before anything is read or shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piped_run.h"
#include "pty_session.h"
#include "support/scratch_folder.h"

namespace {

struct Program {
  std::string name;
  std::string usage;  // after the name
  std::string stray;  // a parameter it does not read, or "" for a lister, which reads one
};

const Program kPrograms[] = {
    {"Partbench", " [--csv FILE] [--svg FILE]", "x"},
    {"Choosebench", " [--csv FILE] [--svg FILE]", "x"},
    {"Fibbench", " [--csv FILE] [--svg FILE]", "foo"},
    {"Scanbench", " [--csv FILE]", "x"},
    {"Rectrace", " [--tree FILE]", "x"},
    {"Leafmake", "", "Proba"},
    {"Runpack", "", "x"},
    {"Leafview", " [FILE]", ""},
    {"Runview", " [FILE]", ""},
};

TEST(CommandLine, AnUnknownOptionOrAStrayArgumentIsOneUsageLineAndStatusTwo) {
  testing_support::ScratchFolder folder{"command_line_e2e"};
  folder.write("Proba", "megmarad\r\n");
  for (const Program& p : kPrograms) {
    std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
    };
    if (!p.stray.empty()) {
      refused.push_back({{p.stray}, "unexpected argument " + p.stray});
      refused.push_back({{"--", p.stray}, "unexpected argument " + p.stray});
    } else {
      refused.push_back({{"Proba", "--bogus"}, "unknown option --bogus"});
    }
    for (const auto& [arguments, problem] : refused) {
      SCOPED_TRACE(p.name + " " + testing::PrintToString(arguments));
      e2e::PipedRun run;
      run.argv = {e2e::program(p.name)};
      run.argv.insert(run.argv.end(), arguments.begin(), arguments.end());
      run.input = "\n\n";
      run.folder = folder.path();
      const e2e::PipedResult result = e2e::run_piped(run);
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(result.out, "") << "nothing shown";
      EXPECT_EQ(result.err, p.name + ": " + problem + "; usage: " + p.name + p.usage + "\n");
    }
  }
  EXPECT_EQ(folder.read("Proba"), "megmarad\r\n");
}

}  // namespace
