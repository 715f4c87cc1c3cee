/*
 * Starts the run-length file lister on given bytes and keys and checks the numbered listing it
 * leaves on the screen. The first accepted key chooses between decoded text and runs shown as
 * tokens, and later keys turn the pages. Since a run ends where its keys do, a test picks the page
 * it looks at by the number of keys it passes. The expected rows start at row 2, under the page
 * header.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runlength/runview.h"
#include "support/program_run.h"

namespace {

using testing_support::ProgramRun;
using testing_support::lines;
using testing_support::waits_for_a_key_on;

// Runview started on f.fhk holding `contents`; the run ends where `keys` run out.
ProgramRun list(const std::string& contents, const std::string& keys) {
  return testing_support::run_lister(runview::run, "f.fhk", contents, keys);
}

// The default name has to match the one that list() gives the file.
std::string header(int page, const std::string& name = "f.fhk") { return testing_support::page_header(name, page); }

const std::string kPrompt = "Listázás-mód (K[ódolt]/N[ormál]):";

// Line numbers start again at 1 on each page while the text counts on: numbered(20, 38) begins
// with "  1|sor 20". The padding suits at most 99 lines.
std::vector<std::string> numbered(int from, int to) {
  std::vector<std::string> rows;
  for (int i = from; i <= to; ++i) {
    const int on_page = i - from + 1;
    rows.push_back((on_page < 10 ? "  " : " ") + std::to_string(on_page) + "|sor " + std::to_string(i));
  }
  return rows;
}

// Built with a length because a plain "\0" literal would convert to an empty string.
const std::string M(1, '\0');  // the marker Runpack writes

struct ScreenCase {
  const char* what;
  std::string file;
  std::string mode;
  std::vector<std::string> rows;  // from row 2 on
};

TEST(RunviewDialogue, ListsDecodedOrWithTokens) {
  // A file opens with the marker; after that, a marker introduces a count and the byte to repeat,
  // so "\x05 B" after it means five blanks and then a B. In coded mode a token also advances the
  // line number, which is why C gets number 3 after a first line with one token.
  const std::vector<ScreenCase> cases = {
      {"two CR LF lines", M + "AB\r\nC", "N", {"  1|AB", "  2|C", ""}},
      {"a run decoded", M + "A" + M + "\x05 B", "N", {"  1|A     B", ""}},
      {"a run as a token; the next number skips one", M + "A" + M + "\x05 B\r\nC", "K", {"  1|A\" \"x5B", "  3|C", ""}},
      {"a count of 0 writes nothing", M + "A" + M + std::string(1, '\0') + " B", "N", {"  1|AB", ""}},
      {"a count of 0 as a token", M + "A" + M + std::string(1, '\0') + " B", "k", {"  1|A\" \"x0B", ""}},
      {"C, the English prompt's coded mode", M + "A" + M + "\x05 B", "C", {"  1|A\" \"x5B", ""}},
      {"c as well", M + "A" + M + "\x05 B", "c", {"  1|A\" \"x5B", ""}},
      {"the empty file", "", "N", {"  1|", ""}},
      {"only the marker", M, "K", {"  1|", ""}},
      {"a run cut off by the end: count and byte 26", M + "A" + M, "N", {"  1|A" + std::string(26, '\x1a'), ""}},
  };
  for (const ScreenCase& c : cases) {
    const auto run = list(c.file, c.mode);
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.screen_text();
    EXPECT_EQ(run.row(1), header(1)) << c.what;
    // The empty string that closes each list checks that nothing is written below the last line.
    EXPECT_EQ(run.rows(2, 1 + static_cast<int>(c.rows.size())), c.rows) << c.what;
  }
}

// CR LF, a lone LF and a lone CR each end a line, also from a coded run, as the text files'
// rules read them; the last line end opens no empty line.
TEST(RunviewDialogue, EveryLineEndEndsANumberedLine) {
  const std::vector<std::string> abc = {"  1|a", "  2|b", "  3|c", ""};
  // Three line ends between a and b leave two empty lines, whether they come from three LFs or
  // from CR, CR and CR LF.
  const std::vector<std::string> two_empty = {"  1|a", "  2|", "  3|", "  4|b", ""};
  const std::vector<ScreenCase> cases = {
      {"LF", M + "a\nb\nc", "N", abc},
      {"CR", M + "a\rb\rc", "N", abc},
      {"a last LF", M + "a\nb\nc\n", "N", abc},
      {"a last CR", M + "a\rb\rc\r", "N", abc},
      {"mixed: a lone CR before a CR LF", M + "a\r\r\nb", "N", {"  1|a", "  2|", "  3|b", ""}},
      {"a coded run of LF", M + "a" + M + "\x03\nb", "N", two_empty},
      {"a coded run of CR before a LF: CR, CR, CR LF", M + "a" + M + "\x03\r\nb", "N", two_empty},
      {"a coded run of CR last", M + "a" + M + "\x03\r", "N", {"  1|a", "  2|", "  3|", ""}},
      {"LF lines as tokens", M + "a\nb" + M + "\x05 c\nd", "K", {"  1|a", "  2|b\" \"x5c", "  4|d", ""}},
  };
  for (const ScreenCase& c : cases) {
    const auto run = list(c.file, c.mode);
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.screen_text();
    EXPECT_EQ(run.rows(2, 1 + static_cast<int>(c.rows.size())), c.rows) << c.what << "\n" << run.screen_text();
  }
}

TEST(RunviewDialogue, TheTokenIsDarkGreyOnLightGrey) {
  const auto run = list(M + "A" + M + "\x05 B", "K");
  EXPECT_EQ(run.attr(5, 2), 0x70) << "A: black on light grey";
  // The token is five columns wide: the quoted blank, the x and the count. It starts at 6, after
  // the four columns of the prefix and the A.
  for (int x = 6; x <= 10; ++x) EXPECT_EQ(run.attr(x, 2), 0x78) << "the token, column " << x;
  EXPECT_EQ(run.attr(11, 2), 0x70) << "B";
}

// Every form of line end pages alike.
TEST(RunviewDialogue, FortyFiveLinesMakeThreePages) {
  // The loop variable is a string by value because the list holds plain literals, and both the
  // trace and the concatenation need the text.
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    std::string file = M;
    for (int i = 1; i <= 45; ++i) file += "sor " + std::to_string(i) + end;
    // With the mode key alone the run stops at the end of page one. A page takes 19 lines, so 45
    // split into 19, 19 and 7.
    const auto first = list(file, "N");
    EXPECT_EQ(first.row(1), header(1));
    EXPECT_EQ(first.rows(2, 20), numbered(1, 19));
    // The number is written before the page ends, and the same line then appears on the next page
    // as number 1.
    EXPECT_EQ(first.row(21), " 20|") << "the prefix of line 20 waits for the key";
    EXPECT_TRUE(waits_for_a_key_on(first, 22)) << first.screen_text();

    const auto second = list(file, "Nx");
    EXPECT_EQ(second.row(1), header(2));
    EXPECT_EQ(second.rows(2, 20), numbered(20, 38));
    EXPECT_EQ(second.row(21), " 20|");
    EXPECT_TRUE(waits_for_a_key_on(second, 22));

    const auto third = list(file, "Nxy");
    EXPECT_EQ(third.status, 0) << "the last page ends without a key";
    EXPECT_EQ(third.row(1), header(3));
    auto rows = numbered(39, 45);
    rows.push_back("");
    EXPECT_EQ(third.rows(2, 9), rows);
  }
}

// A coded run of CR in mode K counts once for its token and once as a line end, and so can
// step from line 19 to 21: the page still ends there.
TEST(RunviewDialogue, AStepOverLineTwentyStillEndsThePage) {
  // The line with y is number 19; its token makes that 20 and its line end 21. A page end that
  // looked for exactly 20 would miss this case.
  const std::string file = M + lines(1, 18) + "y" + M + "\x04\r\n" + lines(19, 20);
  const auto run = list(file, "K");
  EXPECT_EQ(run.row(21), " 21|");
  EXPECT_TRUE(waits_for_a_key_on(run, 22)) << run.screen_text();
  const auto next = list(file, "Kx");
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.rows(1, 3), (std::vector<std::string>{header(2), "  1|sor 19", "  2|sor 20"}));
}

// A cursor key arrives as two codes that must be taken together, or its second one would choose
// the coded mode.
TEST(RunviewDialogue, EveryOtherKeyAsksForTheModeAgainOnTheSameLine) {
  // A digit, Enter, Esc, and a cursor key (Left: its second code is the letter K).
  const auto run = list(M + "AB", "5\r\x1b\x1b[D");
  EXPECT_TRUE(waits_for_a_key_on(run, 5)) << run.screen_text();
  std::string prompts;
  // One prompt at the start and one more after each of the four refused keys. At 33 columns each,
  // the five run on over rows 2 to 4.
  for (int i = 0; i < 5; ++i) prompts += kPrompt;
  EXPECT_EQ(run.row(2) + run.row(3) + run.row(4), prompts);
  // The lower-case n is accepted after a refused key, and the listing takes the place of the
  // prompts from row 2.
  const auto chosen = list(M + "AB", "\x1b[Dn");
  EXPECT_EQ(chosen.status, 0);
  EXPECT_EQ(chosen.row(2), "  1|AB");
}

}  // namespace
