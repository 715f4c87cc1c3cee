// Rectrace as a user runs it on a real terminal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "program_end.h"
#include "pty_session.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;

// Right-aligns both numbers in eight columns: "15" gets six blanks before it, "5" seven. More than
// eight digits would make the unsigned subtraction wrap.
std::string counts(const std::string& calls, const std::string& depth) {
  return "    hívásszám:" + std::string(8 - calls.size(), ' ') + calls +
         ", max.mélység:" + std::string(8 - depth.size(), ' ') + depth;
}

// The moves of the tower of n discs, five 16-column fields a row.
std::vector<std::string> trace_rows(int n) {
  // Each name fills five columns, though the accented one has more bytes. With three blanks, the
  // arrow and the bar, a field has 3 + 5 + 2 + 5 + 1 = 16 columns, and five fields fill a row of
  // 80.
  const char* const peg[] = {" Bal ", "Közép", "Jobb "};
  std::vector<std::string> fields;
  // Two discs give peg 0 to 1, 0 to 2, then 1 to 2; n discs give 2^n - 1 moves. It is a
  // std::function so that the lambda can call itself.
  std::function<void(int, int, int, int)> hanoi = [&](int m, int from, int over, int to) {
    if (m == 0) return;
    hanoi(m - 1, from, to, over);
    fields.push_back(std::string("   ") + peg[from] + "->" + peg[to] + "|");
    hanoi(m - 1, over, from, to);
  };
  hanoi(n, 0, 1, 2);
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i % 5 == 0) rows.emplace_back();
    rows.back() += fields[i];
  }
  return rows;
}

TEST(RectraceOnATerminal, FullRunWithFiveDiscsEndsWithStatusZero) {
  e2e::PtySession s({e2e::program("Rectrace")});
  ASSERT_TRUE(s.wait_for_row(4, "N [0..20]:", kPatience)) << s.screen_text();
  s.send("5\r");
  // The count line stands below the result, so once it is there the row above can be checked
  // without another wait.
  ASSERT_TRUE(s.wait_for_row(6, counts("6", "6"), kPatience)) << s.screen_text();
  EXPECT_EQ(s.row(5), "Fakt(5):     120");
  EXPECT_EQ(s.cell(1, 5).fg_index, 15) << "the label in high intensity";
  EXPECT_EQ(s.cell(16, 5).fg_index, 15) << "and its value";
  EXPECT_EQ(s.cell(5, 6).fg_index, 7) << "the count line in normal";
  // Gives a program that does not wait for the key time to write its next block, which would then
  // show in row 7.
  s.pump(200ms);
  EXPECT_EQ(s.row(7), "") << "the next block waits for a key";
  s.send("x");
  ASSERT_TRUE(s.wait_for_row(8, counts("15", "5"), kPatience)) << s.screen_text();
  s.send(" ");
  ASSERT_TRUE(s.wait_for_row(10, "K [0..5]:", kPatience)) << s.screen_text();
  s.send("2\r");
  ASSERT_TRUE(s.wait_for_row(12, counts("19", "5"), kPatience)) << s.screen_text();
  s.send("\r");
  ASSERT_TRUE(s.wait_for_row(14, counts("3", "3"), kPatience)) << s.screen_text();
  s.send("x");

  // 31 moves: the block below them pushes the screen up by one row.
  std::vector<std::string> expected = {
      "",
      "",
      "N [0..20]:5",
      "Fakt(5):     120",
      counts("6", "6"),
      "Fibo(5):       5",
      counts("15", "5"),
      "",
      "K [0..5]:2",
      "BinomP(5,2):      10",
      counts("19", "5"),
      "BinomS(5,2):      10",
      counts("3", "3"),
      "",
      "Hanoi(5) nyomkövetése:",
  };
  // The 31 moves fill six rows of five and one row with a single move: rows 16 to 22 of the final
  // screen.
  for (const std::string& row : trace_rows(5)) expected.push_back(row);
  expected.push_back("Hanoi(5):");
  // A recursion down to zero discs, as in trace_rows, makes 2^6 - 1 = 63 calls and is six deep.
  expected.push_back(counts("63", "6"));
  expected.push_back("");
  ASSERT_EQ(expected.size(), 25u);
  // The lowest text is awaited first, so the comparison of the whole screen does not catch it half
  // painted.
  ASSERT_TRUE(s.wait_for_row(24, counts("63", "6"), kPatience)) << s.screen_text();
  EXPECT_EQ(s.rows(), expected) << s.screen_text();
  // A fifth move ends in column 80; the sixth starts the very next row.
  EXPECT_EQ(s.cell(80, 16).ch, "|");
  // Three blanks open the field, so the name starts in column 4, and the sixth move of five discs
  // starts from the middle peg.
  EXPECT_EQ(s.cell(4, 17).ch, "K");
  EXPECT_EQ(s.cell(1, 23).fg_index, 15);
  EXPECT_EQ(s.cell(1, 24).fg_index, 7);
  EXPECT_EQ(s.cursor_row(), 25);
  EXPECT_EQ(s.cursor_col(), 1);

  s.pump(200ms);
  EXPECT_TRUE(s.running()) << "the last block waits for a key";
  e2e::expect_key_ends_it(s, "q");
}

}  // namespace
