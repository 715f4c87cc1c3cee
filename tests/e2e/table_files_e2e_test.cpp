// The table files of the timing programs, and Rectrace's call trees, on a real terminal and a
// real disk: rows kept by a run ended with Ctrl-C, names with blanks and Hungarian letters, a
// command line refused before the terminal starts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "piped_run.h"
#include "program_end.h"
#include "pty_session.h"
#include "support/csv_table.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;
constexpr auto kTableTime = 60s;

using testing_support::Cells;
using testing_support::csv_table;
using testing_support::split;
using testing_support::without_seconds;

std::vector<Cells> screen_rows(const e2e::PtySession& s, int first, int last) {
  std::vector<Cells> rows;
  for (int y = first; y <= last; ++y) rows.push_back(split(s.row(y), '|'));
  return rows;
}

// A folder of its own whose name has a blank and Hungarian letters.
class TableFolder : public testing::Test {
 protected:
  testing_support::ScratchFolder scratch_{"mérési táblák"};
  std::filesystem::path folder_{scratch_.path()};
};

TEST_F(TableFolder, CtrlCAfterTheThirdRowLeavesThreeRowsInTheCsv) {
  const std::filesystem::path csv = folder_ / "binomiális idők.csv";
  e2e::PtySession s({e2e::program("Choosebench"), "--csv", csv.string()});
  ASSERT_TRUE(s.wait_for_text("N [1..25]:", kPatience)) << s.screen_text();
  s.send("6\r");
  // The whole third row: a Ctrl-C while it is being written ends the program at once.
  ASSERT_TRUE(
      s.wait_for([&] { return s.row(10).starts_with("              2 |") && s.row(10).size() >= 71; }, kTableTime))
      << s.screen_text();
  s.send("\x03");
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.status, 130);
  EXPECT_EQ(s.row(11), "") << "no fourth row: " << s.screen_text();

  const std::vector<Cells> rows = csv_table(scratch_.read(csv.filename().string()));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], (Cells{"K", "hívDb1", "hívDb2", "Rek1-idő", "Rek1-idő (s)", "Rek2-idő", "Rek2-idő (s)", "Ite-idő",
                            "Ite-idő (s)"}));
  std::vector<Cells> expected = {{"K", "hívDb1", "hívDb2", "Rek1-idő", "Rek2-idő", "Ite-idő"}};
  for (const Cells& row : screen_rows(s, 8, 10)) expected.push_back(row);
  EXPECT_EQ(without_seconds(rows), expected);
}

struct TimingProgram {
  std::string name;
  std::string prompt;
  bool chart;  // has --svg
};

const TimingProgram kTimingPrograms[] = {{"Partbench", "N [1..16]:", true},
                                         {"Choosebench", "N [1..25]:", true},
                                         {"Fibbench", "N [0..30]:", true},
                                         {"Scanbench", "Sorozathossz [11..100000]:", false}};

std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A run stopped before its first row, by Ctrl-C or by the end of its input, leaves the files
// of an earlier run as they were, and no temporary beside them.
TEST_F(TableFolder, ExistingTableFilesStayWhenTheRunStopsAtItsFirstPrompt) {
  for (const TimingProgram& p : kTimingPrograms) {
    for (const bool ctrl_c : {true, false}) {
      SCOPED_TRACE(p.name + (ctrl_c ? ", Ctrl-C" : ", end of input"));
      scratch_.write("régi.csv", "old table");
      scratch_.write("régi.svg", "old chart");
      std::vector<std::string> argv = {e2e::program(p.name), "--csv", (folder_ / "régi.csv").string()};
      if (p.chart) argv.insert(argv.end(), {"--svg", (folder_ / "régi.svg").string()});
      if (ctrl_c) {
        e2e::PtySession s(argv);
        ASSERT_TRUE(s.wait_for_text(p.prompt, kPatience)) << s.screen_text();
        s.send("\x03");
        const auto end = s.wait_exit(kPatience);
        ASSERT_TRUE(end.exited);
        EXPECT_EQ(end.status, 130);
      } else {
        e2e::PipedRun run;
        run.argv = argv;
        const e2e::PipedResult result = e2e::run_piped(run);
        EXPECT_EQ(result.status, 100) << result.out;
        EXPECT_NE(result.out.find(p.prompt), std::string::npos) << result.out;
      }
      EXPECT_EQ(scratch_.read("régi.csv"), "old table");
      EXPECT_EQ(scratch_.read("régi.svg"), "old chart");
      EXPECT_EQ(names_in(folder_), (std::set<std::string>{"régi.csv", "régi.svg"}));
    }
  }
}

// What can be known of a table file's destination at the start is found there: a folder that
// is missing, a device that takes nothing, before the first question, the old file kept.
TEST_F(TableFolder, AnImpossibleDestinationStopsTheProgramBeforeItAsksAnything) {
  scratch_.write("régi.csv", "old table");
  const struct {
    std::string option, name;
    int status;
  } cases[] = {
      {"--svg", "/nonexistent/x.svg", 3},
      {"--svg", "/dev/full", 101},
      {"--csv", "/dev/full", 101},
      {"--csv", "nincs/x.csv", 3},
  };
  for (const TimingProgram& p : kTimingPrograms) {
    for (const auto& c : cases) {
      if (c.option == "--svg" && !p.chart) continue;
      SCOPED_TRACE(p.name + " " + c.option + " " + c.name);
      e2e::PipedRun run;
      run.argv = {e2e::program(p.name), c.option, c.name};
      if (c.option == "--svg") run.argv.insert(run.argv.end(), {"--csv", "régi.csv"});
      run.input = "1\n\n";
      run.folder = folder_.string();
      const e2e::PipedResult result = e2e::run_piped(run);
      EXPECT_EQ(result.status, c.status) << result.out;
      EXPECT_NE(result.out.find("Runtime error " + std::to_string(c.status) + " at $"), std::string::npos)
          << result.out;
      EXPECT_EQ(result.out.find(p.prompt), std::string::npos) << result.out;
      EXPECT_EQ(scratch_.read("régi.csv"), "old table");
      EXPECT_EQ(names_in(folder_), std::set<std::string>{"régi.csv"});
    }
  }
}

TEST_F(TableFolder, BothFilesAtOnceWithBlanksAndHungarianLettersInTheirNames) {
  const std::filesystem::path csv = folder_ / "fib mérés.csv";
  const std::filesystem::path svg = folder_ / "fib ábra.svg";
  e2e::PtySession s({e2e::program("Fibbench"), "--svg", svg.string(), "--csv=" + csv.string()});
  ASSERT_TRUE(s.wait_for_text("N [0..30]:", kPatience)) << s.screen_text();
  s.send("1\r");
  ASSERT_TRUE(s.wait_for([&] { return s.row(9).starts_with("   1 |"); }, kTableTime)) << s.screen_text();
  s.pump(300ms);
  e2e::expect_key_ends_it(s, " ");

  std::vector<Cells> expected = {{"N", "Fib(N)", "hívDb", "Rek-idő", "Ite-idő"}};
  for (const Cells& row : screen_rows(s, 8, 9)) expected.push_back(row);
  EXPECT_EQ(without_seconds(csv_table(scratch_.read(csv.filename().string()))), expected);
  std::ifstream in(svg);
  const std::string chart{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(chart.starts_with("<?xml")) << chart;
  EXPECT_TRUE(chart.ends_with("</svg>\n"));
  EXPECT_NE(chart.find("data-form=\"FIBREK\""), std::string::npos);
}

TEST_F(TableFolder, RectraceWritesTheTreesOfItsRunWholeWithNothingBeside) {
  const std::string name = "hívások fája.svg";
  e2e::PipedRun run;
  run.argv = {e2e::program("Rectrace"), "--tree", name};
  run.input = "3\n\n\n1\n\n\n\n";
  run.folder = folder_;
  const e2e::PipedResult result = e2e::run_piped(run);
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  const std::string trees = scratch_.read(name);
  EXPECT_TRUE(trees.starts_with("<?xml")) << trees;
  EXPECT_TRUE(trees.ends_with("</svg>\n"));
  for (const char* section : {"Fakt(3)", "Fibo(3)", "BinomP(3,1)", "BinomS(3,1)", "Hanoi(3)"}) {
    EXPECT_NE(trees.find(std::string("data-call=\"") + section + "\""), std::string::npos) << section;
  }
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.insert(entry.path().filename());
  EXPECT_EQ(names, std::set<std::string>{name}) << "no temporary";
}

TEST(TableFilesCommandLine, AnUnknownOptionIsOneLineAndStatus2WithTheTerminalAsItWas) {
  e2e::PtySession s({e2e::program("Partbench"), "--csv", "a.csv", "--chart", "b.svg"});
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.status, 2);
  EXPECT_EQ(s.row(1), "Partbench: unknown option --chart; usage: Partbench [--csv FILE] [--svg FILE]")
      << s.screen_text();
  EXPECT_EQ(s.row(2), "");
  EXPECT_EQ(s.cursor_row(), 2);
  EXPECT_EQ(s.cursor_col(), 1);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
  EXPECT_FALSE(std::filesystem::exists("a.csv"));
}

// The command line is read before any terminal work: in a window too small for the screen,
// the usage line is all the program writes, instead of the notice that waits for a larger one.
// The programs that read no parameters know no option either.
TEST(TableFilesCommandLine, AnUnknownOptionInASmallWindowIsTheUsageLineAndNothingElse) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Partbench", " [--csv FILE] [--svg FILE]"},
      {"Choosebench", " [--csv FILE] [--svg FILE]"},
      {"Fibbench", " [--csv FILE] [--svg FILE]"},
      {"Scanbench", " [--csv FILE]"},
      {"Rectrace", " [--tree FILE]"},
      {"Leafmake", ""},
      {"Runpack", ""},
  };
  for (const auto& [name, options] : cases) {
    SCOPED_TRACE(name);
    e2e::PtySession s({e2e::program(name), "--bogus"}, {}, {}, {20, 60});
    const auto end = s.wait_exit(kPatience);
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.status, 2);
    EXPECT_EQ(s.raw_output(), name + ": unknown option --bogus; usage: " + name + options + "\r\n");
  }
}

// A file option that names the file or pipe standard input reads or standard output or error
// writes, or that leads to the other option's file, existing or not yet, by any spelling or
// link, or one given twice or without a name: one line and status 2 before anything is read or
// written.
TEST(TableFilesCommandLine, ANameForStandardInputOrOutputOrForBothFilesStopsBeforeAnythingIsWritten) {
  testing_support::ScratchFolder folder;
  const std::string answers = "5\n\n";
  folder.write("answers.txt", answers);
  folder.write("old.csv", "N\r\n");
  std::filesystem::create_symlink("answers.txt", folder.path("link"));
  std::filesystem::create_hard_link(folder.path("answers.txt"), folder.path("hard"));
  std::filesystem::create_symlink("old.csv", folder.path("old-link.svg"));
  std::filesystem::create_symlink("new.csv", folder.path("dangling.svg"));
  std::filesystem::create_symlink("out.txt", folder.path("out-link.svg"));
  const std::string table = " [--csv FILE] [--svg FILE]";
  const std::string to_out = "< answers.txt > out.txt";
  const struct {
    std::string program;
    std::vector<std::string> arguments;
    std::string problem;
    std::string redirection = "< answers.txt";
  } cases[] = {
      {"Fibbench", {"--csv", "answers.txt"}, "--csv names standard input"},
      {"Fibbench", {"--svg", "./answers.txt"}, "--svg names standard input"},
      {"Partbench", {"--csv=link"}, "--csv names standard input"},
      {"Choosebench", {"--csv", "new.csv", "--svg", "hard"}, "--svg names standard input"},
      {"Scanbench", {"--csv", "answers.txt"}, "--csv names standard input"},
      {"Fibbench", {"--csv", "out.txt"}, "--csv names standard output", to_out},
      {"Partbench", {"--svg", "out-link.svg"}, "--svg names standard output", to_out},
      {"Scanbench", {"--csv=./out.txt"}, "--csv names standard output", to_out},
      {"Fibbench", {"--csv", "new.csv", "--svg", "new.csv"}, "--csv and --svg name the same file"},
      {"Fibbench", {"--csv", "new.csv", "--svg", "./new.csv"}, "--csv and --svg name the same file"},
      {"Fibbench", {"--svg", "old-link.svg", "--csv", "old.csv"}, "--csv and --svg name the same file"},
      {"Fibbench", {"--csv", "new.csv", "--svg", "dangling.svg"}, "--csv and --svg name the same file"},
      {"Partbench", {"--svg=dangling.svg", "--csv=new.csv"}, "--csv and --svg name the same file"},
      {"Fibbench", {"--csv", "/dev/stdout"}, "--csv names standard output", ""},
      {"Choosebench", {"--svg", "/dev/stderr"}, "--svg names standard error", ""},
      {"Scanbench", {"--csv", "/proc/self/fd/0"}, "--csv names standard input", ""},
      {"Partbench", {"--csv", "/dev/stdin"}, "--csv names standard input", ""},
      {"Rectrace", {"--tree", "answers.txt"}, "--tree names standard input"},
      {"Rectrace", {"--tree=link"}, "--tree names standard input"},
      {"Rectrace", {"--tree", "out-link.svg"}, "--tree names standard output", to_out},
      {"Rectrace", {"--tree", "new.csv", "--tree=other.svg"}, "--tree is given twice"},
      {"Rectrace", {"--tree"}, "--tree needs a file name"},
      {"Rectrace", {"new.csv"}, "unexpected argument new.csv"},
  };
  const std::map<std::string, std::string> usages = {{"Scanbench", " [--csv FILE]"}, {"Rectrace", " [--tree FILE]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program + " " + testing::PrintToString(c.arguments) + " " + c.redirection);
    e2e::PipedRun run;
    // The shell only redirects; the program gets its arguments as they are.
    run.argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" " + c.redirection, e2e::program(c.program)};
    run.argv.insert(run.argv.end(), c.arguments.begin(), c.arguments.end());
    run.folder = folder.path();
    const e2e::PipedResult result = e2e::run_piped(run);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    const std::string usage = usages.contains(c.program) ? usages.at(c.program) : table;
    EXPECT_EQ(result.err, c.program + ": " + c.problem + "; usage: " + c.program + usage + "\n");
    EXPECT_EQ(folder.read("answers.txt"), answers);
    EXPECT_EQ(folder.read("old.csv"), "N\r\n");
    EXPECT_EQ(folder.read("out.txt"), "");
    EXPECT_FALSE(std::filesystem::exists(folder.path("new.csv")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path("dangling.svg")));
  }
}

// The terminal the program shows its table on, by any of its names, is no table file.
TEST(TableFilesCommandLine, TheTerminalIsRefusedBeforeTheScreenStarts) {
  const std::pair<std::string, std::string> cases[] = {{"Fibbench", "/dev/tty"},
                                                       {"Partbench", "/dev/stdout"},
                                                       {"Scanbench", "/dev/stderr"},
                                                       {"Choosebench", "/dev/stdin"}};
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name + " --csv " + file);
    e2e::PtySession s({e2e::program(name), "--csv", file});
    const auto end = s.wait_exit(kPatience);
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.status, 2);
    const std::string usage = name == "Scanbench" ? " [--csv FILE]" : " [--csv FILE] [--svg FILE]";
    EXPECT_EQ(s.raw_output(), name + ": --csv names the terminal; usage: " + name + usage + "\r\n");
  }
}

// A table file named by a link is written where the link leads, and the link stays: a CSV
// whose first row cannot be written and a chart whose write fails leave what the file held.
TEST(TableFilesThroughLinks, TheFileTheLinkLeadsToIsWrittenOrRemovedAndTheLinkStays) {
  const std::vector<std::string> size_limit = {"/usr/bin/prlimit", "--fsize=120", "--"};
  const struct {
    const char* what;
    std::string option;
    bool old_file;
    std::vector<std::string> prefix;
    int status;
    std::string left;  // what the link leads to at the end: a beginning, or "" for no file
  } cases[] = {
      {"a new CSV", "--csv", false, {}, 0, "N,"},
      {"a CSV over an old file, beyond the size limit", "--csv", true, size_limit, 101, "old"},
      {"a chart over an old file", "--svg", true, {}, 0, "<?xml"},
      {"a chart over an old file, beyond the size limit", "--svg", true, size_limit, 101, "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ScratchFolder folder;
    std::filesystem::create_directory(folder.path("sub"));
    if (c.old_file) folder.write("sub/real", "old");
    std::filesystem::create_symlink("sub/real", folder.path("link"));
    e2e::PipedRun run;
    run.argv = c.prefix;
    run.argv.insert(run.argv.end(), {e2e::program("Partbench"), c.option, "link"});
    run.input = "1\n\n";
    run.folder = folder.path();
    const e2e::PipedResult result = e2e::run_piped(run);
    EXPECT_EQ(result.status, c.status) << result.out;
    EXPECT_EQ(std::filesystem::read_symlink(folder.path("link")), "sub/real");
    if (c.left.empty()) {
      EXPECT_FALSE(std::filesystem::exists(folder.path("sub/real")));
    } else {
      EXPECT_TRUE(folder.read("sub/real").starts_with(c.left)) << folder.read("sub/real");
    }
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path("sub"))) {
      names.insert(entry.path().filename());
    }
    EXPECT_EQ(names, c.left.empty() ? std::set<std::string>{} : std::set<std::string>{"real"}) << "no temporary";
  }
}

}  // namespace
