// The command line as a program's main reads it: --help and --version as the first
// parameter, the options that name the files a program writes, and the parameters.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "support/scratch_folder.h"

namespace {

using platform::read_command_line;
using platform::standard_option_answer;
using Arguments = std::vector<std::string>;

// The order matters to the expected texts: the usage line lists --csv before --svg, and the
// message about one file for both options names --csv first even when --svg was typed first.
const std::vector<std::string_view> kTableOptions = {"--csv", "--svg"};

// Only the first argument counts, and it must match to the letter: {"Proba", "--help"} and {"--",
// "--help"} both run the program, while {"--help", "Proba"} is answered and its second word
// ignored. The empty list checks that a missing first argument is not looked at.
TEST(StandardOptions, HelpAndVersionAnswerOnlyAsTheFirstParameterWrittenExactly) {
  const std::vector<std::vector<std::string>> runs_the_program = {{},     {"./--help"},    {"--helpme"},
                                                                  {"-h"}, {"--HELP"},      {"Proba", "--help"},
                                                                  {""},   {"--version=1"}, {"--", "--help"}};
  for (const auto& arguments : runs_the_program) {
    EXPECT_FALSE(standard_option_answer(arguments, "Runview", "help text")) << ::testing::PrintToString(arguments);
  }
  // The program's help, then how to choose the language, in both languages.
  for (const auto& arguments : {std::vector<std::string>{"--help"}, {"--help", "Proba"}}) {
    const auto help = standard_option_answer(arguments, "Runview", "help text");
    // A fatal check, because the lines below dereference the answer and an empty one has no text
    // to read.
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->starts_with("help text\n\nLanguage: ")) << *help;
    EXPECT_NE(help->find("\n\nNyelv: "), std::string::npos) << *help;
    EXPECT_TRUE(help->ends_with("magyart.\n")) << *help;
  }
  const auto version = standard_option_answer({"--version"}, "Runview", "help text");
  ASSERT_TRUE(version);
  EXPECT_TRUE(version->starts_with("Runview ")) << *version;
  // The first line end found must also be the last character, so the text holds exactly one:
  // "Runview x\n" has size 10 and its line end at index 9.
  EXPECT_EQ(version->find('\n'), version->size() - 1) << "one line";
}

TEST(FileOptions, NamesInAnyOrderEachAtMostOnce) {
  struct Case {
    Arguments arguments;
    platform::NamedFiles files;
  };
  // A name may follow as the next word or after an equals sign. The option splits at its first
  // equals sign, so --svg=b=c.svg names the file b=c.svg. A lone "-" is taken as a name, and the
  // equals form accepts a name that looks like an option, as --csv=--csv shows. A closing "--"
  // adds nothing.
  const std::vector<Case> cases = {
      {{}, {}},
      {{"--"}, {}},
      {{"--csv", "a.csv"}, {{"--csv", "a.csv"}}},
      {{"--svg", "b.svg", "--csv", "a.csv"}, {{"--csv", "a.csv"}, {"--svg", "b.svg"}}},
      {{"--csv=a.csv", "--svg=b=c.svg"}, {{"--csv", "a.csv"}, {"--svg", "b=c.svg"}}},
      {{"--svg", "mérés ábrája.svg"}, {{"--svg", "mérés ábrája.svg"}}},
      {{"--csv", "-"}, {{"--csv", "-"}}},
      {{"--csv=--csv", "--"}, {{"--csv", "--csv"}}},
  };
  for (const Case& c : cases) {
    const platform::CommandLine line = read_command_line(kTableOptions, c.arguments);
    EXPECT_EQ(line.problem, "") << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.files, c.files) << testing::PrintToString(c.arguments);
    // An option's file name must be taken up by the option and not show up again among the
    // parameters.
    EXPECT_TRUE(line.arguments.empty());
  }
}

TEST(FileOptions, AnythingElseIsOneLineWithTheUsage) {
  struct Case {
    Arguments arguments;
    std::string problem;
  };
  // A next word that looks like an option, or is "--", is not taken as the file name, so {"--csv",
  // "--svg", "b.svg"} complains about --csv and not about b.svg. Both spellings count as the same
  // option, which makes {"--csv", "a", "--csv=b"} a repeat. After "--" the word --csv is no longer
  // an option, so it is reported as an unexpected argument.
  const std::vector<Case> cases = {
      {{"--cvs", "a.csv"}, "unknown option --cvs"},
      {{"-c"}, "unknown option -c"},
      {{"a.csv"}, "unexpected argument a.csv"},
      {{"--csv"}, "--csv needs a file name"},
      {{"--csv", "--svg", "b.svg"}, "--csv needs a file name"},
      {{"--csv", "--", "a.csv"}, "--csv needs a file name"},
      {{"--svg="}, "--svg needs a file name"},
      {{"--csv", "a", "--csv=b"}, "--csv is given twice"},
      {{"--", "--csv", "a.csv"}, "unexpected argument --csv"},
      {{"--csv", "a.csv", "--", "b"}, "unexpected argument b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_command_line(kTableOptions, c.arguments).problem, c.problem) << testing::PrintToString(c.arguments);
  }
  // The bracketed part is built from the option list that is passed in, one "[--csv FILE]" for
  // each entry, so a program with a single option shows a single bracket.
  EXPECT_EQ(platform::usage_line("Partbench", kTableOptions, "unknown option -c"),
            "Partbench: unknown option -c; usage: Partbench [--csv FILE] [--svg FILE]");
  EXPECT_EQ(platform::usage_line("Scanbench", {"--csv"}, "unexpected argument x"),
            "Scanbench: unexpected argument x; usage: Scanbench [--csv FILE]");
}

// A program without file options, a lister say, gets its parameters as they are; a first "--"
// ends the options there too, so that a file named --help or --csv can be listed.
TEST(PlainParameters, AListerGetsItsParametersAfterAFirstDoubleDash) {
  // Each pair is what was typed and what the program gets. A "--" is dropped only when it comes
  // before the parameters: {"--", "--"} leaves one "--", and {"a", "--"} keeps its own.
  const std::vector<std::pair<Arguments, Arguments>> cases = {
      {{}, {}},
      {{"Proba.page"}, {"Proba.page"}},
      {{"./-x"}, {"./-x"}},
      {{"-"}, {"-"}},
      {{"--"}, {}},
      {{"--", "--help"}, {"--help"}},
      {{"--", "--"}, {"--"}},
      {{"a", "--"}, {"a", "--"}},
      {{"--", "-x", "y"}, {"-x", "y"}},
  };
  // Both kinds must agree on these rows. None has an option word ahead of the "--", because
  // file_to_list refuses such a word, as the next test shows.
  for (const auto parameters : {platform::Parameters::file_to_list, platform::Parameters::as_given}) {
    for (const auto& [given, got] : cases) {
      const platform::CommandLine line = read_command_line({}, given, parameters);
      EXPECT_EQ(line.problem, "");
      EXPECT_EQ(line.arguments, got) << testing::PrintToString(given);
    }
  }
}

// Before a first "--" a lister knows no option; a program that reads no parameters takes none,
// an option or not, and after "--" neither.
TEST(PlainParameters, AnUnknownOptionOrAParameterNotReadIsRefused) {
  using platform::Parameters;
  struct Case {
    Parameters parameters;
    Arguments arguments;
    std::string problem;
  };
  // A lister refuses an option word even behind a parameter, but takes {"a", "--", "-x"}. With
  // Parameters::none the wording tells how a word was read: --csv is an unknown option before "--"
  // and an unexpected argument after it, and a lone "-" counts as an argument. The first offending
  // word is the one reported, so {"Proba", "-n"} names Proba.
  const std::vector<Case> cases = {
      {Parameters::file_to_list, {"--bogus"}, "unknown option --bogus"},
      {Parameters::file_to_list, {"-x"}, "unknown option -x"},
      {Parameters::file_to_list, {"Proba.page", "--help"}, "unknown option --help"},
      {Parameters::file_to_list, {"a", "--", "-x"}, ""},
      {Parameters::none, {}, ""},
      {Parameters::none, {"--"}, ""},
      {Parameters::none, {"Proba"}, "unexpected argument Proba"},
      {Parameters::none, {"-"}, "unexpected argument -"},
      {Parameters::none, {"--", "--csv", "x"}, "unexpected argument --csv"},
      {Parameters::none, {"--csv", "x"}, "unknown option --csv"},
      {Parameters::none, {"Proba", "-n"}, "unexpected argument Proba"},
      {Parameters::none, {"--csv=x"}, "unknown option --csv=x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_command_line({}, c.arguments, c.parameters).problem, c.problem)
        << testing::PrintToString(c.arguments);
  }
  // Without options and with the default parameters nothing follows the program's name;
  // file_to_list adds [FILE].
  EXPECT_EQ(platform::usage_line("Runpack", {}, "unknown option --csv"),
            "Runpack: unknown option --csv; usage: Runpack");
  EXPECT_EQ(platform::usage_line("Runview", {}, "x is its own standard output", platform::Parameters::file_to_list),
            "Runview: x is its own standard output; usage: Runview [FILE]");
}

// Standard input from a file for the test's run, then back.
class StandardInputFrom {
 public:
  // The old descriptor 0 is duplicated first, since dup2 closes it when it puts the file in its
  // place. The extra descriptor from open can then be closed, because descriptor 0 keeps the file
  // open.
  explicit StandardInputFrom(const std::string& name) : saved_(dup(STDIN_FILENO)) {
    const int fd = open(name.c_str(), O_RDONLY);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(dup2(fd, STDIN_FILENO), STDIN_FILENO);
    close(fd);
  }
  // Puts the saved input back before closing the copy; in the other order there would be nothing
  // left to restore for the tests that follow.
  ~StandardInputFrom() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

// A named file that is the file the program reads, or the other option's file, would be
// emptied before it is read or overwritten: whatever the spelling or link, a dangling one to a
// file not made yet included, it is refused.
TEST(FileOptions, ANameForStandardInputOrForBothOptionsIsRefused) {
  const testing_support::ScratchFolder dir("command_line_test");
  std::filesystem::create_directories(dir.path("sub"));
  const std::string d = dir.path() + "/";
  std::ofstream(d + "answers.txt") << "5\n\n";
  std::ofstream(d + "old.csv") << "N\n";
  std::filesystem::create_symlink(d + "answers.txt", d + "link");
  std::filesystem::create_hard_link(d + "answers.txt", d + "hard");
  std::filesystem::create_symlink(d + "old.csv", d + "old-link.svg");
  std::filesystem::create_symlink(d + "new.csv", d + "dangling.svg");
  // A relative target is resolved from the folder of the link, so sub must exist. The chain runs
  // through dangling.svg to new.csv, which takes two steps to find.
  std::filesystem::create_symlink("sub/../dangling.svg", d + "dangling-twice.svg");
  // Dangling too, but it leads to new.svg, so together with new.csv it must be accepted.
  std::filesystem::create_symlink("new.svg", d + "dangling-elsewhere.svg");
  // Made after answers.txt is written, and declared after the scratch folder, so that standard
  // input is restored before the folder is removed.
  StandardInputFrom answers(d + "answers.txt");

  const std::string input = "names standard input", both = "--csv and --svg name the same file";
  // The order of the options does not change the message: --svg dangling-twice.svg comes first and
  // leads to new.csv, the same file as sub/../new.csv, yet the text starts with --csv. The rows
  // with an empty problem show that a file not made yet, or an existing one that is not the input,
  // is accepted.
  const std::vector<std::pair<Arguments, std::string>> cases = {
      {{"--csv", d + "answers.txt"}, "--csv " + input},
      {{"--svg", d + "sub/../answers.txt"}, "--svg " + input},
      {{"--csv=" + d + "link"}, "--csv " + input},
      {{"--svg", d + "hard", "--csv", d + "new.csv"}, "--svg " + input},
      {{"--csv", d + "new.csv", "--svg", d + "new.csv"}, both},
      {{"--csv", d + "new.csv", "--svg", d + "sub/../new.csv"}, both},
      {{"--csv", d + "old.csv", "--svg", d + "old-link.svg"}, both},
      {{"--csv", d + "new.csv", "--svg", d + "dangling.svg"}, both},
      {{"--svg", d + "dangling-twice.svg", "--csv", d + "sub/../new.csv"}, both},
      {{"--csv", d + "new.csv", "--svg", d + "dangling-elsewhere.svg"}, ""},
      {{"--csv", d + "new.csv", "--svg", d + "new.svg"}, ""},
      {{"--csv", d + "old.csv"}, ""},
  };
  for (const auto& [arguments, problem] : cases) {
    EXPECT_EQ(read_command_line(kTableOptions, arguments).problem, problem) << testing::PrintToString(arguments);
  }
  // Checking the names must not create them. A new.csv made by an early row would also turn the
  // dangling links of later rows into ordinary ones.
  EXPECT_FALSE(std::filesystem::exists(d + "new.csv"));
}

}  // namespace
