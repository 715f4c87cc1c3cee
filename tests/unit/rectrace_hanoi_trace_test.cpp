/*
 * Runs the Hanoi recursion with a console and checks the moves it shows, five to a line. Traced
 * does the whole run in its constructor, so a test only reads the finished screen, the cursor and
 * the call count. One test calls show_move by itself to check the step to a new line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "recursion/hanoi.h"
#include "support/program_run.h"
#include "testing/test_backend.h"

namespace {

// Each name is five characters wide, so a move takes 3 + 5 + 2 + 5 + 1 = 16 columns and five moves
// fill a line of 80.
const char* const kPeg[] = {" Bal ", "Közép", "Jobb "};

// Three spaces, then the 13-character move text.
std::string field(int from, int to) { return std::string("   ") + kPeg[from] + "->" + kPeg[to] + "|"; }

struct Traced {
  test_doubles::TestBackend backend;
  platform::Console console{backend};
  rectrace::Calls calls;

  explicit Traced(std::uint8_t n) { rectrace::HANOI(calls, &console, n, 0, 1, 2); }
  std::string row(int y) const { return testing_support::utf8_row(console.screen(), y); }
  // Counts screen columns. The UTF-8 row would be longer, since ö and é take two bytes each there.
  std::size_t columns(int y) const { return console.screen().row_text(y).size(); }
};

TEST(HanoiTrace, ThreeDiscsGiveFiveMovesThenTwo) {
  Traced t(3);
  EXPECT_EQ(t.row(1), field(0, 2) + field(0, 1) + field(2, 1) + field(0, 2) + field(1, 0));
  EXPECT_EQ(t.row(2), field(1, 2) + field(0, 2));
  EXPECT_EQ(t.row(3), "");
  // Two moves of 16 columns leave the cursor in column 33.
  EXPECT_EQ(t.console.where_x(), 33);
  EXPECT_EQ(t.calls.HIVASSZAM, 15u);
}

TEST(HanoiTrace, SixDiscsFillTwelveLinesAndThreeMoves) {
  // Six discs need 63 moves, which is 12 lines of five and three more.
  Traced t(6);
  for (int y = 1; y <= 12; ++y) EXPECT_EQ(t.columns(y), 80u) << "line " << y << ": " << t.row(y);
  EXPECT_EQ(t.row(1).substr(0, 34), field(0, 1) + field(0, 2)) << "an even tower starts to the middle";
  EXPECT_EQ(t.row(13), field(0, 1) + field(0, 2) + field(1, 2));
  EXPECT_EQ(t.row(14), "");
}

TEST(HanoiTrace, AMoveThatDoesNotFitTheLineStartsTheNext) {
  test_doubles::TestBackend backend;
  platform::Console console(backend);
  // From column 66 a move of 16 columns would end in column 81, one too far.
  console.go_to(66, 1);
  rectrace::show_move(console, 2, 0);
  EXPECT_EQ(testing_support::utf8_row(console.screen(), 1), "");
  EXPECT_EQ(testing_support::utf8_row(console.screen(), 2), field(2, 0));
}

}  // namespace
