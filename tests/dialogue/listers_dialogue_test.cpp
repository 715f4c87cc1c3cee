// What the two listers share: the prompt for a file when they are not given one, and the file's
// name in the page header; each case runs over both programs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pages/leafview.h"
#include "runlength/runview.h"
#include "support/program_run.h"
#include "testing/memory_folder.h"

namespace {

using testing_support::centred;
using testing_support::page_header;

struct Lister {
  std::string name;
  platform::ProgramBody body;
  std::string title;
  std::string prompt;
  std::string default_file;
  std::string mode;      // the keys typed once the file is open
  std::string one_line;  // a file of the line "x"
};

// GoogleTest finds this overload by argument lookup and describes a failing case by its name
// instead of its bytes.
void PrintTo(const Lister& l, std::ostream* os) { *os << l.name; }

// Runview's file begins with a zero byte, built as a string of length 1 because a literal that
// begins with it would convert to an empty string.
const Lister kListers[] = {
    {"Leafview", leafview::run, "Fájl-listázás", "Listázandó fájl (_.page):", "_.page", "", "x\r\n"},
    {"Runview", runview::run, "Futamhossz-kódolt fájl-listázás", "Listázandó fájl (_.fhk):", "_.fhk", "n",
     std::string(1, '\0') + "x"},
};

class ListerDialogue : public ::testing::TestWithParam<Lister> {
 protected:
  testing_support::ProgramRun list(const std::vector<std::string>& arguments, const std::string& typed) {
    testing_support::RunOptions options;
    options.typed = typed;
    options.arguments = arguments;
    options.folder = &folder_;
    return testing_support::run_program(GetParam().body, options);
  }

  // Shared by all runs of one test; a test puts its files here before it calls list().
  test_doubles::MemoryFolder folder_;
};

TEST_P(ListerDialogue, WithoutOneParameterItAsksAgainForAMissingFileAndEnterOpensTheDefault) {
  const Lister& l = GetParam();
  folder_.files[l.default_file] = l.one_line;
  // No argument and two arguments: both bring the prompt, although the first of the two names a
  // file that exists.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {l.default_file, "x"}}) {
    // The missing name answers the first prompt and the input ends at the second, so the title and
    // both prompts are still on the screen.
    const auto asking = list(arguments, "nincs\r");
    EXPECT_EQ(asking.status, 100) << "the end of input at the second prompt";
    EXPECT_EQ(asking.rows(1, 3), (std::vector<std::string>{centred(l.title), l.prompt + "nincs", l.prompt}));

    // The second Enter is an empty reply, which takes the default file.
    const auto run = list(arguments, "nincs\r\r" + l.mode);
    EXPECT_EQ(run.status, 0) << run.screen_text();
    EXPECT_EQ(run.rows(1, 2), (std::vector<std::string>{page_header(l.default_file, 1), "  1|x"}));
  }
}

TEST_P(ListerDialogue, ANameWithABlankOrHungarianLettersIsShownInTheHeader) {
  const Lister& l = GetParam();
  // Replaces the underscore and keeps the ending: "_.page" gives "árvíztűrő tükör.page".
  const std::string name = "árvíztűrő tükör" + l.default_file.substr(1);
  folder_.files[name] = l.one_line;
  const auto run = list({name}, l.mode);
  EXPECT_EQ(run.status, 0) << run.screen_text();
  EXPECT_EQ(run.rows(1, 2), (std::vector<std::string>{page_header(name, 1), "  1|x"}));
}

// Control bytes in a name are shown as the screen shows them elsewhere, as symbols: a CR or a
// LF there would move the cursor and a backspace would eat the title.
TEST_P(ListerDialogue, ControlBytesInANameAreShownAsSymbols) {
  const Lister& l = GetParam();
  const std::string name = "a\rb\nc\bd\ae\x1b" + l.default_file.substr(1);
  folder_.files[name] = l.one_line;
  const auto run = list({name}, l.mode);
  EXPECT_EQ(run.status, 0) << run.screen_text();
  // Each byte in a cell of its own (a row's text gives the cells' bytes as they are).
  EXPECT_EQ(run.rows(1, 2), (std::vector<std::string>{page_header(name, 1), "  1|x"}));
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Both, ListerDialogue, ::testing::ValuesIn(kListers),
                         [](const auto& test) { return test.param.name; });

}  // namespace
