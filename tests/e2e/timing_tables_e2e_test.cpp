// The three timing programs as a user runs them on a real terminal, with the real clock: a
// refused answer, then the smallest table, then a key ends the program. Each is the same
// dialogue over its own table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_end.h"
#include "pty_session.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;
constexpr auto kTableTime = 60s;  // on a loaded machine; the smallest tables take a few seconds

// What the screen files of the main paths leave to this test: the refused answers on a
// terminal, where the cursor waits and the key that ends it.
struct TimingTable {
  std::string program;
  std::string prompt;
  std::vector<std::string> refused;  // answers asked again, each on its own row
  std::string answer;                // the smallest table
  int table_rows;
  std::size_t row_size;  // a row with its times
  std::string end_key;
};

void PrintTo(const TimingTable& t, std::ostream* os) { *os << t.program; }

const TimingTable kTables[] = {
    {"Partbench", "N [1..16]:", {"0", "abc"}, "1", 1, 71, "q"},
    {"Choosebench", "N [1..25]:", {"0"}, "1", 2, 71, "q"},
    {"Fibbench", "N [0..30]:", {"-1"}, "0", 1, 48, " "},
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
  const int last = first + t.table_rows - 1;
  ASSERT_TRUE(s.wait_for([&] { return s.row(last).size() >= t.row_size; }, kTableTime)) << s.screen_text();
  s.pump(300ms);

  for (std::size_t i = 0; i < t.refused.size(); ++i) {
    EXPECT_EQ(s.row(4 + static_cast<int>(i)), " " + t.prompt + t.refused[i]);
  }
  EXPECT_EQ(s.row(row), " " + t.prompt + t.answer);
  EXPECT_EQ(s.row(last + 1), "");
  EXPECT_EQ(s.cursor_row(), last + 2) << "waiting for a key below the empty line";
  EXPECT_TRUE(s.running()) << "it waits for the key";

  e2e::expect_key_ends_it(s, t.end_key);
}

INSTANTIATE_TEST_SUITE_P(Tables, TimingOnATerminal, ::testing::ValuesIn(kTables),
                         [](const auto& test) { return test.param.program; });

}  // namespace
