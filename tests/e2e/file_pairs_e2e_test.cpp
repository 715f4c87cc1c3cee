// Each converter and the lister it starts, as a user runs them on a terminal in a folder of
// their own: the same script over the data of each pair.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "piped_run.h"
#include "program_end.h"
#include "pty_session.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;

struct Row {
  int y;
  std::string text;
  const char* why;
};

// Expected colours of one cell: column x, row y, both counted from 1, and palette indices, so {6,
// 4, 0, 7} asks for index 0 on index 7 at column 6 of row 4.
struct Colour {
  int x, y;
  int fg, bg;
  const char* what;
};

// kPairs fills this aggregate by position, so a field added or moved here must be added or moved
// in every entry there; neighbouring strings swapped by mistake would still compile.
struct FilePair {
  std::string converter;
  std::string title, prompt;
  // The row-1 endings of the converter's key waits before the lister starts; '@' is the input's
  // name. The output is complete at the wait `output_ready`.
  std::vector<std::string> messages;
  std::size_t output_ready;
  std::string ending, output_head;
  std::string start_message;
  std::string lister_shown;                       // a text of the lister, absent until the key after the start message
  std::string mode_title, mode_prompt, mode_key;  // a lister that asks for its mode first
  std::vector<std::vector<Row>> pages;            // the rows of each page, after its header
  int first_page_cursor_row;
  std::vector<Colour> first_page_colours;
  std::string page_key;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FilePair; failures then name the converter instead of dumping the bytes of the struct.
void PrintTo(const FilePair& p, std::ostream* os) { *os << p.converter; }

// Puts name in place of each '@'. The search goes on behind the inserted text, so a name that
// itself holds an '@' is not expanded again, which would never end. With Proba, "@.page" becomes
// "Proba.page".
std::string named(std::string text, const std::string& name) {
  for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + name.size())) {
    text.replace(at, 1, name);
  }
  return text;
}

// An inner list of pages may be empty, and then just the header of that page is checked, as for
// pages 2 to 4 of Runpack. Its output head is built with an explicit length of 5 because it begins
// with zero bytes, which would otherwise end the string at once.
const FilePair kPairs[] = {
    {"Leafmake",
     std::string(23, ' ') + "Szövegfájl -> lapozott szövegfájl",
     "Listázandó fájl (Proba):",
     {"\"@\" fájl konverziója a lapozott \"@.page\" fájlba"},
     0,
     ".page",
     "    ",
     "Lapozott listázó program indítása a \"@.page\" fájlhoz",
     "listázás --",
     "",
     "",
     "",
     {{{22, " 21|♀", "the page-end line"},
       {2, "  1|                      PRÓBASZÖVEG A FÁJLKEZELŐ PROGRAMOKHOZ", ""},
       {21, " 20|A fenti sorban csak szóközök állnak. A listázó kódolt módban minden futamot", ""}},
      {{4, "  3|♀", "the page of the #12 line"},
       {2, "  1|kiemelt jelként mutat: idézőjelek között a bájtot, utána egy x betűt és a", ""}},
      {{22, " 21|♀", ""},
       {7, "  6|Ez a bekezdés szándékosan egyetlen hosszú sorban áll, hogy az átalakítónak",
        "the long input line reflowed"}},
      {{17, " 16|Vége a próbaszövegnek. Köszönjük a figyelmet!", ""}}},
     23,
     {{6, 4, 0, 7, "the text black on light grey"}},
     "x"},
    {"Runpack",
     std::string(31, ' ') + "Futamhossz-kódolás",
     "A tömörítendő fájl (Proba):",
     {"\"@\" fájl konverziója a tömör \"@.fhk\" fájlba", "Futamhossz-kódolás után"},
     1,
     ".fhk",
     std::string("\0\0\x16 P", 5),
     "program indítása a \"@.fhk\" fájlhoz",
     "Listázás-mód",
     std::string(24, ' ') + "Futamhossz-kódolt fájl-listázás",
     "Listázás-mód (K[ódolt]/N[ormál]):",
     "k",
     {{{18, " 20|", "three tokens, three numbers skipped"},
       {2, "  1|\" \"x22PRÓBASZÖVEG A FÁJLKEZELŐ PROGRAMOKHOZ", ""},
       {3, "  3|\"=\"x72", "the line after a token skips a number"}},
      {},
      {},
      {},
      {{7, " 15|Vége a próbaszövegnek. Köszönjük a figyelmet!", ""}}},
     18,
     {{6, 7, 0, 7, "the text black on light grey"}, {5, 3, 8, 7, "the token dark grey on light grey"}},
     " "},
};

// The programs start in a fresh folder that holds a copy of the sample text.
class FilePairOnATerminal : public ::testing::TestWithParam<FilePair> {
 protected:
  void SetUp() override { folder_.add_sample(); }

  // From the converter's prompt to the lister's first screen, `name` typed as the input.
  void convert_and_start_the_lister(e2e::PtySession& s, const std::string& name) {
    const FilePair& p = GetParam();
    ASSERT_TRUE(s.wait_for_row(2, p.prompt, kPatience)) << s.screen_text();
    EXPECT_EQ(s.row(1), p.title);
    // For the sample just Enter is sent, which takes the name the prompt offers in brackets;
    // another name is typed out.
    s.send((name == "Proba" ? "" : name) + "\r");
    for (std::size_t i = 0; i < p.messages.size(); ++i) {
      ASSERT_TRUE(s.wait_for_row_end(1, named(p.messages[i], name), kPatience)) << s.screen_text();
      // Output is read for another 300 ms so that a program that went on without a key would have
      // replaced the message by the time it is looked for again.
      s.pump(300ms);
      EXPECT_TRUE(s.wait_for_row_end(1, named(p.messages[i], name), kPatience)) << "the message stays until a key";
      // output_head belongs to the sample, so another input is not compared. The read comes before
      // the key is sent: the converter is still at its wait, so the file has to be written out by
      // then and not just when the program exits.
      if (i == p.output_ready && name == "Proba") {
        EXPECT_EQ(folder_.read(name + p.ending).substr(0, p.output_head.size()), p.output_head)
            << "written before the key wait";
      }
      s.send("x");
    }
    ASSERT_TRUE(s.wait_for_row_end(1, named(p.start_message, name), kPatience)) << s.screen_text();
    s.pump(300ms);
    EXPECT_EQ(s.screen_text().find(p.lister_shown), std::string::npos) << "the lister waits for a key";
    s.send("x");
    if (!p.mode_key.empty()) {
      ASSERT_TRUE(s.wait_for_row(2, p.mode_prompt, kPatience)) << s.screen_text();
      EXPECT_EQ(s.row(1), p.mode_title) << "no prompt for the name";
      s.send(p.mode_key);
    }
  }

  std::string header(const std::string& name, std::size_t page) const {
    const std::string title = "\"" + name + GetParam().ending + "\"-listázás -- " + std::to_string(page);
    return std::string(27, ' ') + title;
  }

  testing_support::ScratchFolder folder_{"file_pairs_e2e"};
};

TEST_P(FilePairOnATerminal, TheConverterTakesTheSampleAndItsListerListsItPageByPage) {
  const FilePair& p = GetParam();
  e2e::PtySession s({e2e::program(p.converter)}, {}, folder_.path());
  convert_and_start_the_lister(s, "Proba");
  for (std::size_t page = 1; page <= p.pages.size(); ++page) {
    // Page 1 is already on its way after the helper, so a listing of four pages takes three page
    // keys.
    if (page > 1) s.send(p.page_key);
    // The header is awaited before the rows because it carries the page number; otherwise a row
    // left over from the page before could satisfy the wait.
    ASSERT_TRUE(s.wait_for_row(1, header("Proba", page), kPatience)) << "no prompt for the name\n" << s.screen_text();
    for (const Row& row : p.pages[page - 1]) {
      ASSERT_TRUE(s.wait_for_row(row.y, row.text, kPatience)) << row.why << "\n" << s.screen_text();
    }
    if (page > 1) continue;
    for (const Colour& cell : p.first_page_colours) {
      EXPECT_EQ(s.cell(cell.x, cell.y).fg_index, cell.fg) << cell.what;
      EXPECT_EQ(s.cell(cell.x, cell.y).bg_index, cell.bg) << cell.what;
    }
    EXPECT_EQ(s.cursor_row(), p.first_page_cursor_row) << "the key wait below the last line shown";
  }

  // The lister ends after its last line; the converter waits for its last key.
  s.pump(300ms);
  EXPECT_TRUE(s.running());
  e2e::expect_key_ends_it(s, "x");
}

// The name holds a blank and accented letters, so a name split at the blank or recoded on its way
// to the lister would show in the header.
TEST_P(FilePairOnATerminal, ANameWithBlanksIsListedWithoutASecondPrompt) {
  folder_.write("két szó", "egy sor\r\n");
  e2e::PtySession s({e2e::program(GetParam().converter)}, {}, folder_.path());
  convert_and_start_the_lister(s, "két szó");
  ASSERT_TRUE(s.wait_for_row(2, "  1|egy sor", kPatience)) << s.screen_text();
  EXPECT_TRUE(s.wait_for_row_end(1, "\"két szó" + GetParam().ending + "\"-listázás -- 1", kPatience));
  s.pump(300ms);
  // The one line fits on one page, so no page key is sent; what still runs after the pause is the
  // converter, the program this session started.
  EXPECT_TRUE(s.running());
  e2e::expect_key_ends_it(s, "x");
}

INSTANTIATE_TEST_SUITE_P(Both, FilePairOnATerminal, ::testing::ValuesIn(kPairs),
                         [](const auto& test) { return test.param.converter; });

// "--" ends the options, so that a lister lists a file named like one; without it, "--help"
// is the help.
TEST(ListerCommandLine, AFileNamedLikeAnOptionIsListedAfterADoubleDash) {
  testing_support::ScratchFolder folder{"lister_names"};
  folder.write("--help", "page\f\r\n");
  // The literal is split because a hex escape takes in every hex digit that follows: in one piece,
  // a and b would be read as part of \xff.
  folder.write("--csv",
               "\xff"
               "ab\r\n");
  const struct {
    std::string program, name, typed, title;
  } cases[] = {
      {"Leafview", "--help", "\n", "\"--help\"-listázás -- 1"},
      {"Runview", "--csv", "N\n", "\"--csv\"-listázás -- 1"},
  };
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
  // The folder still holds a file called --help, so the help text shows that the option wins when
  // no double dash precedes it.
  e2e::PipedRun help;
  help.argv = {e2e::program("Leafview"), "--help"};
  help.folder = folder.path();
  EXPECT_TRUE(e2e::run_piped(help).out.starts_with("Leafview lists")) << "the help, not the file";
}

// A lister whose file is its own standard output would list what it writes, without end: as a
// parameter it is one line and status 2 before anything is written, typed it brings the
// prompt back.
TEST(ListerCommandLine, TheFileThatStandardOutputWritesToIsRefused) {
  testing_support::ScratchFolder folder{"lister_own_output"};
  const struct {
    std::string program, name, contents, typed_after_name, usage;
  } cases[] = {
      {"Leafview", "x.page", "page\f\r\n", "\n",
       "Leafview: x.page is its own standard output; usage: Leafview [FILE]\n"},
      {"Runview", "x.fhk",
       "\xff"
       "ab\r\n",
       "N\n", "Runview: x.fhk is its own standard output; usage: Runview [FILE]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    folder.write(c.name, c.contents);
    folder.write("other", c.contents);
    e2e::PipedRun given;
    // The shell sees the program as $0 and the file as $1, and exec puts the lister in the shell's
    // place, so the status is the lister's own. The file is opened with >> because > would empty
    // it before the lister starts.
    given.argv = {"/bin/sh", "-c", "exec \"$0\" \"$1\" >> \"$1\"", e2e::program(c.program), c.name};
    given.input = c.typed_after_name;
    given.folder = folder.path();
    const e2e::PipedResult refused = e2e::run_piped(given);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, c.usage);
    EXPECT_EQ(folder.read(c.name), c.contents) << "nothing written";

    e2e::PipedRun typed;
    typed.argv = {"/bin/sh", "-c", "exec \"$0\" >> \"$1\"", e2e::program(c.program), c.name};
    // The first name is the output file and must be refused, the second has the same contents and
    // is accepted, so the input for Leafview is x.page, other and an empty line.
    typed.input = c.name + "\nother\n" + c.typed_after_name;
    typed.folder = folder.path();
    const e2e::PipedResult run = e2e::run_piped(typed);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string written = folder.read(c.name);
    ASSERT_TRUE(written.starts_with(c.contents));
    const std::string shown = written.substr(c.contents.size());
    // substr(2) drops "x.", so x.page gives the prompt with _.page in it.
    const std::string prompt = "Listázandó fájl (_." + c.name.substr(2) + "):";
    EXPECT_NE(shown.find(prompt + c.name + "\n" + prompt), std::string::npos) << shown;
    EXPECT_NE(shown.find("\"other\"-listázás -- 1"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("\"" + c.name + "\"-listázás"), std::string::npos) << shown;
  }
}

}  // namespace
