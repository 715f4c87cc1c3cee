#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/leafview.h"
#include "platform/cp852.h"
#include "platform/files.h"
#include "support/program_run.h"

namespace {

using testing_support::ProgramRun;
using testing_support::lines;
using testing_support::waits_for_a_key_on;

// Leafview started on Proba.page holding `contents`; the run ends where `keys` run out.
ProgramRun list(const std::string& contents, const std::string& keys) {
  return testing_support::run_lister(leafview::run, "Proba.page", contents, keys);
}

std::string header(int page, const std::string& name = "Proba.page") {
  return testing_support::page_header(name, page);
}

// The number is right-aligned in three columns: 7 gives "  7|sor 7" and 12 gives " 12|sor 12".
// This holds for 1 to 99; 100 would get a blank too many.
std::vector<std::string> numbered(int from, int to) {
  std::vector<std::string> rows;
  for (int i = from; i <= to; ++i)
    rows.push_back((i < 10 ? "  " : " ") + std::to_string(i) + "|sor " + std::to_string(i));
  return rows;
}

TEST(LeafviewDialogue, AFullPageWaitsForAKeyAfterItsPageEndLine) {
  const auto run = list(lines(1, 20) + "\f\r\n" + lines(21, 22), "");
  EXPECT_EQ(run.row(1), header(1));
  EXPECT_EQ(run.rows(2, 21), numbered(1, 20));
  EXPECT_EQ(run.row(22), " 21|\f") << "the form feed written like any other byte";
  EXPECT_TRUE(waits_for_a_key_on(run, 23)) << run.screen_text();
}

TEST(LeafviewDialogue, AKeyStartsTheNextPageAtLineOneAndTheEndComesWithoutAWait) {
  const auto run =
      list(lines(1, 3) + "\f\r\n" + lines(4, 5) + "\r\n" + platform::to_cp852("utolsó, sorvég nélkül"), "x");
  EXPECT_EQ(run.status, 0) << run.screen_text();
  // The empty line and the last one, which has no line end, are numbered like the others.
  EXPECT_EQ(run.rows(1, 6),
            (std::vector<std::string>{header(2), "  1|sor 4", "  2|sor 5", "  3|", "  4|utolsó, sorvég nélkül", ""}));
}

TEST(LeafviewDialogue, TextBeforeAFormFeedEndsThePageToo) {
  const auto run = list(platform::to_cp852("egy\r\nkettő\f\r\nhárom\r\n"), "");
  EXPECT_EQ(run.rows(2, 3), (std::vector<std::string>{"  1|egy", "  2|kettő\f"}));
  EXPECT_TRUE(waits_for_a_key_on(run, 4)) << run.screen_text();
}

TEST(LeafviewDialogue, APageEndLastWaitsForAKeyAndShowsNoNewHeader) {
  const auto run = list(lines(1, 2) + "\f\r\n", "x");
  EXPECT_EQ(run.status, 0) << run.screen_text();
  EXPECT_EQ(run.rows(1, 5), (std::vector<std::string>{header(1), "  1|sor 1", "  2|sor 2", "  3|\f", ""}));
}

TEST(LeafviewDialogue, AnEmptyFileShowsTheHeaderOfPageOneAlone) {
  const auto run = list("", "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.rows(1, 2), (std::vector<std::string>{header(1), ""}));
}

TEST(LeafviewDialogue, LineNumbersAbove999AreWrittenInFull) {
  // 1001 lines and the header overflow the 25 rows, so the screen scrolls and the last three lines
  // stand above the empty bottom row.
  const auto run = list(lines(1, 1001), "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.rows(22, 24), (std::vector<std::string>{"999|sor 999", "1000|sor 1000", "1001|sor 1001"}));
}

// The line is read a buffer at a time: a form feed at the end of its first piece is inside
// the line and ends no page, and the screen shows the line whole.
TEST(LeafviewDialogue, ALineLongerThanTheFileBufferIsShownWholeAndOnlyItsLastByteCanEndThePage) {
  const std::size_t block = platform::TextFile::kBlock;
  std::string line;
  for (std::size_t i = 0; i < 2 * block + 36; ++i) line += static_cast<char>('a' + i % 26);
  line[block - 1] = '\f';
  const auto run = list(line + "\r\nnext\f\r\nmore\r\n", "");
  // How many rows the line fills depends on the buffer size, so the wait is looked for from the
  // top down.
  int stop = 1;
  while (stop < 25 && !waits_for_a_key_on(run, stop)) ++stop;
  ASSERT_TRUE(waits_for_a_key_on(run, stop)) << run.screen_text();
  // The number and the bar take 4 columns of the first row: a line of 196 bytes would leave (4 +
  // 196) % 80 = 40 on its last row. The rows expected below need a remainder other than 0.
  const std::size_t on_last_row = (4 + line.size()) % 80;
  EXPECT_EQ(run.rows(stop - 3, stop - 1),
            (std::vector<std::string>{line.substr(line.size() - on_last_row - 80, 80),
                                      line.substr(line.size() - on_last_row), "  2|next\f"}));
}

}  // namespace
