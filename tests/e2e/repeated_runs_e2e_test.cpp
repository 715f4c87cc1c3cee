// The programs that measure nothing, as built, run 200 times each with piped answers (the
// converters starting their listers for real): every run writes the same output and ends
// with status 0, which in the sanitizer build also means its leak check found nothing. (The
// measuring programs, which take seconds of real time a run, repeat in process against a
// controlled clock: tests/dialogue/repeated_runs_dialogue_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "piped_run.h"
#include "pty_session.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 200;
constexpr int kAtOnce = 10;  // the runs mostly wait in the titles' pauses

struct Program {
  const char* name;
  std::vector<std::string> arguments;
  std::string answers;
};

const Program kPrograms[] = {
    {"Rectrace", {}, "3\nxx1\nxxxxxx"}, {"Runpack", {}, "be\nxxxN x"},  {"Runview", {"be.fhk"}, "N"},
    {"Leafmake", {}, "be\nxx x"},       {"Leafview", {"be.page"}, "x"},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

class RepeatedPipedRuns : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    scratch_.write("be", "Első sor.\r\nMásodik    sor, sok    szóközzel.\r\n");
    scratch_.write("be.fhk", std::string("\0AB\r\n\0\5-\r\n", 10));
    scratch_.write("be.page", "Lap.\r\n\f\r\nMásik lap.\r\n");
  }

  // Each run in a folder of its own, so that the converters' outputs never meet.
  e2e::PipedResult run_once(const Program& p, int i) const {
    const std::string folder = dir_ + "/" + std::to_string(i);
    fs::create_directory(folder);
    for (const char* name : {"be", "be.fhk", "be.page"}) fs::copy_file(dir_ + "/" + name, folder + "/" + name);
    e2e::PipedRun run;
    run.argv = {e2e::program(p.name)};
    run.argv.insert(run.argv.end(), p.arguments.begin(), p.arguments.end());
    run.input = p.answers;
    run.folder = folder;
    run.timeout = std::chrono::seconds(60);
    auto result = e2e::run_piped(run);
    fs::remove_all(folder);
    return result;
  }

  testing_support::ScratchFolder scratch_{"repeated_piped"};
  const std::string& dir_ = scratch_.path();
};

TEST_P(RepeatedPipedRuns, TwoHundredRunsWriteTheSameAndEndCleanly) {
  const Program& p = GetParam();
  const e2e::PipedResult first = run_once(p, 0);
  ASSERT_TRUE(first.exited);
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  for (int batch = 1; batch < kRuns; batch += kAtOnce) {
    std::vector<std::future<e2e::PipedResult>> runs;
    for (int i = batch; i < std::min(batch + kAtOnce, kRuns); ++i) {
      runs.push_back(std::async(std::launch::async, [this, &p, i] { return run_once(p, i); }));
    }
    for (auto& run : runs) {
      const e2e::PipedResult again = run.get();
      ASSERT_TRUE(again.exited) << p.name;
      ASSERT_EQ(again.status, 0) << p.name << "\n" << again.err;
      ASSERT_EQ(again.out, first.out) << p.name;
      ASSERT_EQ(again.err, first.err) << p.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Unmeasured, RepeatedPipedRuns, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& case_info) { return case_info.param.name; });

}  // namespace
