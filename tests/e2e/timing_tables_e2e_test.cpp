// The three timing programs as a user runs them on a real terminal, with the real clock: a
// refused answer, then the table, then a key ends the program. Each is the same dialogue over
// its own table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "program_end.h"
#include "pty_session.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;
constexpr auto kTableTime = 60s;  // Fibbench's N = 5 takes about 12 s, more on a loaded machine

struct TimingTable {
  std::string program;
  std::string prompt;
  std::vector<std::string> refused;  // answers asked again, each on its own row
  std::string answer;
  std::string title;  // row 1
  std::string header, separator;
  std::vector<std::string> rows;                       // the start of each table row: the argument and the counts
  std::size_t row_size;                                // a row with its times
  std::vector<std::size_t> dots;                       // the columns of the times' decimal points
  std::vector<std::pair<int, int>> first_row_colours;  // column, text colour
  std::string end_key;
};

void PrintTo(const TimingTable& t, std::ostream* os) { *os << t.program; }

const std::string kSortHeader = "             N  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő";
const std::string kWideSeparator = "         -------+---------+---------+-----------+-----------+-----------";

const TimingTable kTables[] = {
    {"Partbench",
     "N [1..16]:",
     {"0", "abc"},
     "1",
     std::string(33, ' ') + "QuickSort idők",
     kSortHeader,
     kWideSeparator,
     {"           1000 |   "},
     71,
     {42, 54, 66},
     {{15, 15}, {17, 7}},
     "q"},
    // N = 3: twelve loops of half a second a row.
    {"Choosebench",
     "N [1..25]:",
     {"0"},
     "3",
     std::string(14, ' ') + "Binomiális együtthatók (N-alatt-a-K) számítási idői",
     "             K  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő",
     kWideSeparator,
     {"              0 |       1 |       1 |", "              1 |       5 |       2 |",
      "              2 |       5 |       3 |", "              3 |       1 |       4 |"},
     71,
     {42, 54, 66},
     {{15, 15}, {17, 7}},
     "q"},
    // N = 5: twelve loops of one second a row.
    {"Fibbench",
     "N [0..30]:",
     {"-1"},
     "5",
     std::string(33, ' ') + "Fibonacci idők",
     "   N |  Fib(N) |  hívDb  |  Rek-idő  |  Ite-idő",
     " ----+---------+---------+-----------+-----------",
     {"   0 |      0  |       1 |", "   1 |      1  |       1 |", "   2 |      1  |       3 |",
      "   3 |      2  |       5 |", "   4 |      3  |       9 |", "   5 |      5  |      15 |"},
     48,
     {31, 43},
     {{4, 15}, {13, 15}, {16, 7}},
     " "},
};

class TimingOnATerminal : public ::testing::TestWithParam<TimingTable> {};

TEST_P(TimingOnATerminal, RefusedAnswersThenTheTableThenAKeyEndsIt) {
  const TimingTable& t = GetParam();
  e2e::PtySession s({e2e::program(t.program)});
  ASSERT_TRUE(s.wait_for_text(t.prompt, kPatience)) << s.screen_text();
  int row = 4;
  for (const std::string& answer : t.refused) {
    s.send(answer + "\r");
    ASSERT_TRUE(s.wait_for([&] { return s.row(row + 1) == " " + t.prompt; }, kPatience)) << s.screen_text();
    ++row;
  }
  s.send(t.answer + "\r");
  const int first = row + 4;  // below the answer, an empty row, the header and the separator
  const int last = first + static_cast<int>(t.rows.size()) - 1;
  ASSERT_TRUE(s.wait_for([&] { return s.row(last).size() >= t.row_size; }, kTableTime)) << s.screen_text();
  s.pump(300ms);

  EXPECT_EQ(s.row(1), t.title);
  for (std::size_t i = 0; i < t.refused.size(); ++i) {
    EXPECT_EQ(s.row(4 + static_cast<int>(i)), " " + t.prompt + t.refused[i]);
  }
  EXPECT_EQ(s.row(row), " " + t.prompt + t.answer);
  EXPECT_EQ(s.row(row + 1), "");
  EXPECT_EQ(s.row(row + 2), t.header) << "the Hungarian letters render as themselves";
  EXPECT_EQ(s.row(row + 3), t.separator);
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    const std::string shown = s.row(first + static_cast<int>(i));
    EXPECT_TRUE(shown.starts_with(t.rows[i])) << shown;
    // Times of machine-dependent digits, each in its field of 9 with 5 decimals.
    ASSERT_EQ(shown.size(), t.row_size) << shown;
    for (std::size_t dot : t.dots) EXPECT_EQ(shown[dot - 1], '.') << shown;
  }
  for (const auto& [column, colour] : t.first_row_colours) {
    EXPECT_EQ(s.cell(column, first).fg_index, colour) << "column " << column << ": the argument in high intensity";
  }
  EXPECT_EQ(s.row(last + 1), "");
  EXPECT_EQ(s.cursor_row(), last + 2) << "waiting for a key below the empty line";
  EXPECT_TRUE(s.running()) << "it waits for the key";

  e2e::expect_key_ends_it(s, t.end_key);
}

INSTANTIATE_TEST_SUITE_P(Tables, TimingOnATerminal, ::testing::ValuesIn(kTables),
                         [](const auto& test) { return test.param.program; });

}  // namespace
