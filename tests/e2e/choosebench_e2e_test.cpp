// Choosebench as a user runs it on a real terminal, with the real clock: N = 3 times
// twelve loops of half a second.
#include <gtest/gtest.h>

#include <string>

#include "program_end.h"
#include "pty_session.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;
constexpr auto kTableTime = 60s;  // about 6 s, more on a loaded machine

TEST(ChoosebenchOnATerminal, RefusedAnswerThenTheTableThenAKeyEndsIt) {
  e2e::PtySession s({e2e::program("Choosebench")});
  ASSERT_TRUE(s.wait_for_text("N [1..25]:", kPatience)) << s.screen_text();
  s.send("0\r");
  ASSERT_TRUE(s.wait_for([&] { return s.row(5) == " N [1..25]:"; }, kPatience)) << s.screen_text();
  s.send("3\r");
  ASSERT_TRUE(s.wait_for([&] { return s.row(12).starts_with("              3 |"); }, kTableTime))
      << s.screen_text();
  s.pump(300ms);

  EXPECT_EQ(s.row(1), std::string(14, ' ') + "Binomiális együtthatók (N-alatt-a-K) számítási idői");
  EXPECT_EQ(s.row(4), " N [1..25]:0");
  EXPECT_EQ(s.row(5), " N [1..25]:3");
  EXPECT_EQ(s.row(6), "");
  EXPECT_EQ(s.row(7), "             K  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő");
  EXPECT_EQ(s.row(8), "         -------+---------+---------+-----------+-----------+-----------");
  const char* counts[] = {"       1 |       1 |", "       5 |       2 |", "       5 |       3 |",
                          "       1 |       4 |"};
  for (int k = 0; k <= 3; ++k) {
    const std::string row = s.row(9 + k);
    const std::string label = "              " + std::to_string(k) + " |";
    EXPECT_TRUE(row.starts_with(label + counts[k])) << row;
    // Times of machine-dependent digits, each in its field of 9 with 5 decimals.
    ASSERT_EQ(row.size(), 71u) << row;
    for (std::size_t dot : {42u, 54u, 66u}) EXPECT_EQ(row[dot - 1], '.') << row;
  }
  EXPECT_EQ(s.cell(15, 9).fg_index, 15) << "K in high intensity";
  EXPECT_EQ(s.cell(17, 9).fg_index, 7);
  EXPECT_EQ(s.row(13), "");
  EXPECT_EQ(s.cursor_row(), 14) << "waiting for a key below the empty line";
  EXPECT_TRUE(s.running()) << "it waits for the key";

  e2e::expect_key_ends_it(s, "q");
}

}  // namespace
