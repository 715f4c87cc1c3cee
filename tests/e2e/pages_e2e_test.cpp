// Leafmake and Leafview as a user runs them: on a terminal, in a folder of their own.
#include <gtest/gtest.h>

#include <string>

#include "piped_run.h"
#include "program_end.h"
#include "pty_session.h"
#include "scratch_folder.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;

// The programs start in a fresh folder that holds a copy of the sample text.
class PagesOnATerminal : public ::testing::Test {
 protected:
  // The sample must be in the folder before a program starts: a bare Enter at Leafmake's prompt
  // takes the offered name Proba. Each test gets a fixture, and so a folder, of its own.
  void SetUp() override { folder_.add_sample(); }

  // The centred header of a page of Proba.page.
  static std::string header(int page) { return std::string(27, ' ') + "\"Proba.page\"-listázás -- " + std::to_string(page); }

  // A member of the fixture, so it outlives the terminal session that a test body creates on it.
  e2e::ScratchFolder folder_{"pages_e2e"};
};

// One session carries both programs: Leafmake converts, then Leafview lists on the same terminal.
// Every key is sent only after the screen that waits for it has shown, so no key can be taken by
// an earlier wait.
TEST_F(PagesOnATerminal, LeafmakePagesTheSampleAndLeafviewListsItPageByPage) {
  e2e::PtySession s({e2e::program("Leafmake")}, {}, folder_.path());
  ASSERT_TRUE(s.wait_for_row(2, "Listázandó fájl (Proba):", kPatience)) << s.screen_text();
  EXPECT_EQ(s.row(1), std::string(23, ' ') + "Szövegfájl -> lapozott szövegfájl");
  s.send("\r");
  ASSERT_TRUE(s.wait_for_row_end(1, "\"Proba\" fájl konverziója a lapozott \"Proba.page\" fájlba", kPatience)) << s.screen_text();
  // Time for the program to go on by itself if it did not wait for the key; without it the next
  // check could pass too early.
  s.pump(300ms);
  EXPECT_TRUE(s.wait_for_row_end(1, "fájlba", kPatience)) << "the message stays until a key";
  // Read while the program still waits, so the file is known to be written by then. The blanks are
  // the indent of the centred title line.
  EXPECT_EQ(folder_.read("Proba.page").substr(0, 4), "    ") << "written before the key wait";
  s.send("x");
  ASSERT_TRUE(s.wait_for_row_end(1, "Lapozott listázó program indítása a \"Proba.page\" fájlhoz", kPatience)) << s.screen_text();
  s.pump(300ms);
  EXPECT_EQ(s.screen_text().find("listázás --"), std::string::npos) << "Leafview waits for a key";

  s.send("x");
  ASSERT_TRUE(s.wait_for_row(22, " 21|♀", kPatience)) << s.screen_text();
  EXPECT_EQ(s.row(1), header(1)) << "no prompt for the name";
  EXPECT_EQ(s.row(2), "  1|                      PRÓBASZÖVEG A FÁJLKEZELŐ PROGRAMOKHOZ");
  EXPECT_EQ(s.row(21), " 20|A fenti sorban csak szóközök állnak. A listázó kódolt módban minden futamot");
  // Column 6 of row 4: the number and its bar take columns 1 to 4, so this cell lies in the text.
  const auto text = s.cell(6, 4);
  EXPECT_EQ(text.fg_index, 0) << "black";
  EXPECT_EQ(text.bg_index, 7) << "on light grey";
  EXPECT_EQ(s.cursor_row(), 23) << "the key wait below the page-end line";

  s.send("x");
  // The header is waited for before the rows, as line numbers restart on each page and pages 1 and
  // 3 both end with the same row 22.
  ASSERT_TRUE(s.wait_for_row(1, header(2), kPatience)) << s.screen_text();
  ASSERT_TRUE(s.wait_for_row(4, "  3|♀", kPatience)) << "the page of the #12 line\n" << s.screen_text();
  EXPECT_EQ(s.row(2), "  1|kiemelt jelként mutat: idézőjelek között a bájtot, utána egy x betűt és a");
  s.send("x");
  ASSERT_TRUE(s.wait_for_row(1, header(3), kPatience)) << s.screen_text();
  ASSERT_TRUE(s.wait_for_row(22, " 21|♀", kPatience)) << s.screen_text();
  EXPECT_EQ(s.row(7), "  6|Ez a bekezdés szándékosan egyetlen hosszú sorban áll, hogy az átalakítónak")
      << "the long input line reflowed";
  s.send("x");
  ASSERT_TRUE(s.wait_for_row(1, header(4), kPatience)) << s.screen_text();
  ASSERT_TRUE(s.wait_for_row(17, " 16|Vége a próbaszövegnek. Köszönjük a figyelmet!", kPatience)) << s.screen_text();

  // Leafview ends after its last line; Leafmake waits for its last key.
  s.pump(300ms);
  // Checked before the key is sent, so that a program that ended by itself does not pass as one
  // ended by the key.
  EXPECT_TRUE(s.running());
  e2e::expect_key_ends_it(s, "x");
}

TEST_F(PagesOnATerminal, ANameWithBlanksIsListedWithoutASecondPrompt) {
  folder_.write("két szó", "egy sor\r\n");
  e2e::PtySession s({e2e::program("Leafmake")}, {}, folder_.path());
  ASSERT_TRUE(s.wait_for_row(2, "Listázandó fájl (Proba):", kPatience)) << s.screen_text();
  s.send("két szó\r");
  ASSERT_TRUE(s.wait_for_row_end(1, "\"két szó.page\" fájlba", kPatience)) << s.screen_text();
  s.send("x");
  ASSERT_TRUE(s.wait_for_row_end(1, "indítása a \"két szó.page\" fájlhoz", kPatience)) << s.screen_text();
  s.send("x");
  ASSERT_TRUE(s.wait_for_row(2, "  1|egy sor", kPatience)) << s.screen_text();
  // Only the end of the row is compared, because header() has the 27 blanks that fit Proba.page.
  // This title is 28 columns long, so centring puts it after 14 + 40 - 28 = 26 blanks.
  EXPECT_TRUE(s.wait_for_row_end(1, "\"két szó.page\"-listázás -- 1", kPatience));
  s.pump(300ms);
  EXPECT_TRUE(s.running());
  e2e::expect_key_ends_it(s, "x");
}

// "--" ends the options, so that a lister lists a file named like one; without it, "--help"
// is the help.
TEST(ListerCommandLine, AFileNamedLikeAnOptionIsListedAfterADoubleDash) {
  e2e::ScratchFolder folder{"lister_names"};
  folder.write("--help", "page\f\r\n");
  // The literal is split because a hex escape takes every hex digit that follows: "\xffab" would
  // be one escape that does not fit a char.
  folder.write("--csv", "\xff" "ab\r\n");
  const struct {
    std::string program, name, typed, title;
  } cases[] = {
      {"Leafview", "--help", "\n", "\"--help\"-listázás -- 1"},
      {"Runview", "--csv", "N\n", "\"--csv\"-listázás -- 1"},
  };
  // The whole input is given at once and then ends, so typed must hold every key that the listing
  // needs up to its normal end.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    e2e::PipedRun run;
    run.argv = {e2e::program(c.program), "--", c.name};
    run.input = c.typed;
    run.folder = folder.path();
    const e2e::PipedResult listed = e2e::run_piped(run);
    EXPECT_EQ(listed.status, 0) << listed.out;
    EXPECT_NE(listed.out.find(c.title), std::string::npos) << listed.out;
  }
  // The file --help still exists in this folder, so the run shows that the option wins when no
  // double dash precedes it.
  e2e::PipedRun help;
  help.argv = {e2e::program("Leafview"), "--help"};
  help.folder = folder.path();
  EXPECT_TRUE(e2e::run_piped(help).out.starts_with("Leafview lists")) << "the help, not the file";
}

}  // namespace
