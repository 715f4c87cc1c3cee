// Fibbench as a user runs it on a real terminal, with the real clock: N = 5 times twelve
// loops of one second.
#include <gtest/gtest.h>

#include <string>

#include "program_end.h"
#include "pty_session.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;
constexpr auto kTableTime = 60s;  // about 12 s, more on a loaded machine

TEST(FibbenchOnATerminal, RefusedAnswerThenTheTableThenAKeyEndsIt) {
  e2e::PtySession s({e2e::program("Fibbench")});
  ASSERT_TRUE(s.wait_for_text("N [0..30]:", kPatience)) << s.screen_text();
  s.send("-1\r");
  ASSERT_TRUE(s.wait_for([&] { return s.row(5) == " N [0..30]:"; }, kPatience)) << s.screen_text();
  s.send("5\r");
  ASSERT_TRUE(s.wait_for([&] { return s.row(14).starts_with("   5 |"); }, kTableTime)) << s.screen_text();
  s.pump(300ms);

  EXPECT_EQ(s.row(1), std::string(33, ' ') + "Fibonacci idők");
  EXPECT_EQ(s.row(4), " N [0..30]:-1");
  EXPECT_EQ(s.row(5), " N [0..30]:5");
  EXPECT_EQ(s.row(6), "");
  EXPECT_EQ(s.row(7), "   N |  Fib(N) |  hívDb  |  Rek-idő  |  Ite-idő");
  EXPECT_EQ(s.row(8), " ----+---------+---------+-----------+-----------");
  const char* values_and_counts[] = {"      0  |       1 |", "      1  |       1 |", "      1  |       3 |",
                                     "      2  |       5 |", "      3  |       9 |", "      5  |      15 |"};
  for (int k = 0; k <= 5; ++k) {
    const std::string row = s.row(9 + k);
    const std::string label = "   " + std::to_string(k) + " |";
    EXPECT_TRUE(row.starts_with(label + values_and_counts[k])) << row;
    // Times of machine-dependent digits, each in its field of 9 with 5 decimals.
    ASSERT_EQ(row.size(), 48u) << row;
    for (std::size_t dot : {31u, 43u}) EXPECT_EQ(row[dot - 1], '.') << row;
  }
  EXPECT_EQ(s.cell(4, 9).fg_index, 15) << "K in high intensity";
  EXPECT_EQ(s.cell(13, 9).fg_index, 15) << "and the value";
  EXPECT_EQ(s.cell(16, 9).fg_index, 7);
  EXPECT_EQ(s.row(15), "");
  EXPECT_EQ(s.cursor_row(), 16) << "waiting for a key below the empty line";
  EXPECT_TRUE(s.running()) << "it waits for the key";

  e2e::expect_key_ends_it(s, " ");
}

}  // namespace
