/*
 * Runs the toolkit routines on a console over a TestBackend, which supplies the typed keys and
 * records the pauses, and judges them by the screen they leave. Text goes in as code page 852 and
 * is compared as UTF-8. The page tests share new_page, which packs the outcome of one UJLAP_file
 * call into a NewPage. The file prompt runs as a whole program over a MemoryFolder, and its result
 * comes back through the global opened, which has to be cleared before each run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/cp852.h"
#include "support/program_run.h"
#include "testing/memory_folder.h"
#include "testing/test_backend.h"
#include "toolkit/billentyurevar.h"
#include "toolkit/listazandofajl.h"
#include "toolkit/szov.h"
#include "toolkit/toolbox.h"
#include "toolkit/ujlap.h"

namespace {

using platform::to_cp852;

struct NewPage {
  std::vector<int> pauses;
  std::string row1;
  std::string row5;
  bool waited_in_vain = false;
};

// UJLAP over a screen that shows "régi" on row 5.
NewPage new_page(const std::string& title, int TIZEDMP, const std::string& keys) {
  test_doubles::TestBackend backend(keys);
  platform::Console console(backend);
  // Four line ends bring the cursor from row 1 to row 5.
  console.write(to_cp852("\r\n\r\n\r\n\r\nrégi"));
  NewPage page;
  try {
    toolkit::UJLAP_file(console, title, TIZEDMP);
  } catch (const test_doubles::ProgramEnded&) {
    // The typed keys ran out during the wait, which ends the program by an exception. The screen
    // is read afterwards in either case, so it shows what stood there during the wait.
    page.waited_in_vain = true;
  }
  page.pauses = backend.pauses;
  page.row1 = testing_support::utf8_row(console.screen(), 1);
  page.row5 = testing_support::utf8_row(console.screen(), 5);
  return page;
}

TEST(FileUjlap, APauseOfTenthsOrAKeyWaitWithTheOldScreenStillShown) {
  // One tenth of a second must arrive as a single pause of 100 milliseconds.
  const NewPage paused = new_page(to_cp852("cím"), 1, "");
  EXPECT_EQ(paused.pauses, std::vector<int>{100});
  EXPECT_FALSE(paused.waited_in_vain);
  EXPECT_EQ(paused.row5, "") << "cleared without a key";

  const NewPage waiting = new_page(to_cp852("cím"), 0, "");
  EXPECT_TRUE(waiting.waited_in_vain);
  EXPECT_TRUE(waiting.pauses.empty());
  EXPECT_EQ(waiting.row5, "régi") << "nothing cleared before the key";

  // A negative time waits for a key just as 0 does. The title has 3 characters, so (80 - 3) / 2 =
  // 38 blanks stand before it.
  const NewPage after_key = new_page(to_cp852("cím"), -3, "x");
  EXPECT_EQ(after_key.row5, "");
  EXPECT_EQ(after_key.row1, std::string(38, ' ') + "cím");
}

TEST(FileUjlap, BlackOnLightGreyAndTheTitleCentredWithNoEmptyLineAfterIt) {
  test_doubles::TestBackend backend;
  platform::Console console(backend);
  // Another colour is set first, so that the 0x70 found below can only come from UJLAP_file.
  console.text_color(14);
  toolkit::UJLAP_file(console, to_cp852("Szövegfájl -> lapozott szövegfájl"), 1);
  // The title has 33 characters: (80 - 33) / 2 = 23 blanks, rounded down.
  EXPECT_EQ(testing_support::utf8_row(console.screen(), 1), std::string(23, ' ') + "Szövegfájl -> lapozott szövegfájl");
  EXPECT_EQ(console.where_y(), 2);
  EXPECT_EQ(console.where_x(), 1);
  EXPECT_EQ(console.screen().attr(), 0x70);
  EXPECT_EQ(console.screen().cell(80, 25).attr, 0x70) << "the whole screen";

  const std::string long_title(79, 't');
  toolkit::UJLAP_file(console, long_title, 1);
  EXPECT_EQ(testing_support::utf8_row(console.screen(), 1), long_title) << "79 characters start in column 1";
}

TEST(FileSzov, DecimalDigitsWithASignWhenNegative) {
  EXPECT_EQ(toolkit::SZOV_signed(1), "1");
  EXPECT_EQ(toolkit::SZOV_signed(-12), "-12");
  EXPECT_EQ(toolkit::SZOV_signed(0), "0");
  // The lowest value has no positive counterpart in 32 bits, so a conversion that negates first
  // would overflow here.
  EXPECT_EQ(toolkit::SZOV_signed(INT32_MIN), "-2147483648");
}

// The cursor-up key is read as two codes, and the wait takes only the first, so the next read
// returns 72.
TEST(Billentyurevar, ACursorKeyLeavesItsSecondCodeForTheNextRead) {
  test_doubles::TestBackend backend("\x1b[A");
  platform::Console console(backend);
  toolkit::BILLENTYUREVAR(console);
  EXPECT_EQ(console.read_key(), 72);
}

// A count beyond the length gives the whole text, and cutting a character from an empty text
// leaves it empty.
TEST(Toolbox, TextRoutinesAtTheirEdges) {
  using namespace toolkit;
  EXPECT_EQ(ELEJE("abc", 2), "ab");
  EXPECT_EQ(ELEJE("abc", 7), "abc");
  EXPECT_EQ(ELEJE("abc", 0), "");
  EXPECT_EQ(ELSONELKUL("a"), "");
  EXPECT_EQ(ELSONELKUL(""), "");
  EXPECT_EQ(UTOLSONELKUL("a"), "");
  EXPECT_EQ(UTOLSONELKUL("abc"), "ab");
  EXPECT_EQ(HOSSZ(""), 0);
  EXPECT_EQ(ELSO("xy"), 'x');
  EXPECT_EQ(UTOLSO("xy"), 'y');
}

// A lister's LISTAZANDOFAJL, with the name it opened and the first line of that file.
std::string opened;

// A program's entry point returns only a status, so the name and line travel through the global.
// Reading a line proves that F really is open on the file that FAJLNEV names.
int open_for_listing(platform::Machine& machine) {
  platform::TextFile F;
  std::string FAJLNEV;
  toolkit::LISTAZANDOFAJL(machine, F, FAJLNEV, to_cp852("Listázandó fájl (_.page):"), "_.page");
  opened = FAJLNEV + ": " + F.read_line();
  return 0;
}

struct PromptCase {
  const char* what;
  std::vector<std::string> arguments;
  std::string typed;
  std::vector<std::string> files;  // each holds its own name as its line
  std::string opened;
  std::vector<std::string> rows;
};

TEST(Listazandofajl, TheOneParameterOrTheTypedNameOrTheDefault) {
  const std::string P = "Listázandó fájl (_.page):";
  // An empty answer chooses the default without writing it on the screen, hence the bare prompt.
  // With the default missing the prompt comes again, and the typed "a" then opens. The blank typed
  // at the end of a name reaches the file name but does not show in the row.
  const std::vector<PromptCase> cases = {
      {"no parameter, an empty answer", {}, "\r", {"_.page"}, "_.page", {P, ""}},
      {"one parameter that opens: no prompt", {"két szó.page"}, "", {"két szó.page"}, "két szó.page", {""}},
      {"a missing file on the command line", {"nincs"}, "\r", {"_.page"}, "_.page", {P, ""}},
      {"two parameters are ignored", {"a", "b"}, "\r", {"a", "b", "_.page"}, "_.page", {P, ""}},
      {"a missing default asks again", {}, "\ra\r", {"a"}, "a", {P, P + "a", ""}},
      {"typed letters and blanks as typed",
       {},
       " árvíz tükör \r",
       {" árvíz tükör "},
       " árvíz tükör ",
       {P + " árvíz tükör", ""}},
  };
  for (const PromptCase& c : cases) {
    test_doubles::MemoryFolder folder;
    for (const std::string& name : c.files) folder.files[name] = name;
    testing_support::RunOptions options;
    options.typed = c.typed;
    options.arguments = c.arguments;
    options.folder = &folder;
    // Without this a run that opened nothing could pass on the name left by the case before.
    opened.clear();
    const auto run = testing_support::run_program(open_for_listing, options);
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.screen_text();
    EXPECT_EQ(opened, c.opened + ": " + c.opened) << c.what;
    EXPECT_EQ(run.rows(1, static_cast<int>(c.rows.size())), c.rows) << c.what;
  }
}

}  // namespace
