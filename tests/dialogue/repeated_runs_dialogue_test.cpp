// Every program run 200 times in a row in one process, with piped answers and its files on
// disk: each run leaves the same screen, the same files and the same status, and none keeps a
// file open (the sanitizer build also finds any memory one keeps).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "pages/leafmake.h"
#include "pages/leafview.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "recursion/rectrace.h"
#include "runlength/runpack.h"
#include "runlength/runview.h"
#include "scan/scanbench.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"
#include "timing/choosebench.h"
#include "timing/fibbench.h"
#include "timing/partbench.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 200;

struct Program {
  const char* name;
  platform::ProgramBody body;
  std::vector<std::string> arguments;
  std::string answers;  // piped, as a script gives them
};

// A newline ends a reply and the remaining characters answer key waits. Runview and Leafview get
// their file as an argument, so their answers hold keys alone.
const Program kPrograms[] = {
    {"Partbench", partbench::run, {}, "1\nx"},         {"Choosebench", choosebench::run, {}, "1\nx"},
    {"Fibbench", fibbench::run, {}, "5\nx"},           {"Scanbench", scanbench::run, {}, "11\n i n n \n 1\n    "},
    {"Rectrace", rectrace::run, {}, "3\nxx1\nxxxxxx"}, {"Runpack", runpack::run, {}, "be\nxxxx"},
    {"Runview", runview::run, {"be.fhk"}, "N"},        {"Leafmake", leafmake::run, {}, "be\nxxx"},
    {"Leafview", leafview::run, {"be.page"}, "x"},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// Keyed by file name, so two results compare equal whatever order the directory is read in. The
// files are read as binary to keep CR LF and zero bytes as they are.
std::map<std::string, std::string> files_in(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

// The iterator's own descriptor is counted too; it is there in both counts, so it cancels out when
// they are compared.
std::size_t open_files() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

class RepeatedRuns : public ::testing::TestWithParam<Program> {
 protected:
  // Runs anew for each program, so none sees what another has written. Runpack and Leafmake
  // convert "be" and so write over the be.fhk and be.page made here.
  void SetUp() override {
    scratch_.write("be", "Első sor.\r\nMásodik    sor, sok    szóközzel.\r\n");
    // The length 10 is given because the data begins with a zero byte, where a plain literal would
    // end.
    scratch_.write("be.fhk", std::string("\0AB\r\n\0\5-\r\n", 10));
    scratch_.write("be.page", "Lap.\r\n\f\r\nMásik lap.\r\n");
    // Must be saved before the change below: the current folder belongs to the whole process, and
    // later tests need the old one back.
    previous_ = fs::current_path();
    fs::current_path(dir_);  // the programs' files are relative to the current folder
  }
  // GoogleTest calls this even after a failed ASSERT in the test body, and before the members are
  // destroyed.
  void TearDown() override { fs::current_path(previous_); }

  testing_support::ProgramRun run_once(const Program& p) {
    platform::SystemFolder folder;
    testing_support::RunOptions options;
    options.typed = p.answers;
    options.keyboard = test_doubles::TestBackend::Keyboard::piped;
    options.arguments = p.arguments;
    options.folder = &folder;
    testing_support::ProgramRun outcome = testing_support::run_program(p.body, options);
    // Takes the contents from the disk itself, so that what the comparison sees is what a run
    // really left there.
    outcome.files = files_in(dir_);
    return outcome;
  }

  testing_support::ScratchFolder scratch_{"repeated_runs"};
  // Refers into scratch_ and so has to be declared after it, because members are initialised in
  // the order of declaration.
  const std::string& dir_ = scratch_.path();
  fs::path previous_;
};

TEST_P(RepeatedRuns, TwoHundredRunsGiveTheSameScreenAndFilesAndKeepNothingOpen) {
  const Program& p = GetParam();
  // Counted before the first run, so that a file kept open by that run shows as well.
  const std::size_t open_before = open_files();
  const testing_support::ProgramRun first = run_once(p);
  // Later runs are compared with this one; without the check, 200 equal failures would pass.
  ASSERT_EQ(first.status, 0) << p.name;
  for (int i = 2; i <= kRuns; ++i) {
    const testing_support::ProgramRun again = run_once(p);
    ASSERT_EQ(again.status, first.status) << p.name << ", run " << i;
    for (int y = 1; y <= platform::Screen::kRows; ++y) {
      for (int x = 1; x <= platform::Screen::kCols; ++x) {
        // ASSERT stops at the first differing cell, where EXPECT could report up to 80 * 25 of
        // them for a single run.
        ASSERT_EQ(again.screen.cell(x, y), first.screen.cell(x, y))
            << p.name << ", run " << i << ", column " << x << ", row " << y;
      }
    }
    ASSERT_EQ(again.files, first.files) << p.name << ", run " << i;
    ASSERT_EQ(again.started, first.started) << p.name << ", run " << i;
  }
  EXPECT_EQ(open_files(), open_before) << p.name << " keeps no file open";
}

INSTANTIATE_TEST_SUITE_P(NinePrograms, RepeatedRuns, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& case_info) { return case_info.param.name; });

}  // namespace
