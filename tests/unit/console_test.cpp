#include "platform/console.h"

#include <gtest/gtest.h>

#include "platform/cp852.h"
#include "platform/test_backend.h"
#include "support/program_run.h"

namespace {

using platform::Console;
using platform::TestBackend;

TEST(Console, WritesNumbersRightAlignedAndWiderOnesInFull) {
  TestBackend backend;
  Console con(backend);
  con.write_int(-42, 5);
  con.write_uint(1234567, 3);
  con.write_fixed(1.234567, 9, 5);
  con.write_fixed(0, 9, 5);
  EXPECT_EQ(con.screen().row_text(1), "  -421234567  1.23457  0.00000");
}

TEST(Console, TokensComeFromTypedLinesWithEcho) {
  TestBackend backend("\n  \t\n 12 ab\n");
  Console con(backend);
  EXPECT_EQ(con.read_token(), "12") << "blank lines are skipped";
  EXPECT_EQ(con.read_token(), "ab") << "the rest of the line is read on without a new line";
  EXPECT_EQ(testing_support::utf8_row(con.screen(), 3), " 12 ab");
  EXPECT_EQ(con.where_y(), 4) << "Enter echoes a line end";
}

TEST(Console, DiscardLineDropsTheRest) {
  TestBackend backend("7 12\n9\n");
  Console con(backend);
  EXPECT_EQ(con.read_token(), "7");
  con.discard_line();
  EXPECT_EQ(con.read_token(), "9");
}

TEST(Console, TypedHungarianLettersArriveAsCodePage852) {
  TestBackend backend("\xc3\xa1rv\xc3\xadzt\xc5\xb1r\xc5\x91\r");
  Console con(backend);
  EXPECT_EQ(con.read_token(), platform::to_cp852("árvíztűrő"));
  EXPECT_EQ(testing_support::utf8_row(con.screen(), 1), "árvíztűrő");
}

TEST(Console, EndOfKeyboardInputIsAnErrorStopWithAnExplanation) {
  TestBackend backend("x");
  Console con(backend);
  EXPECT_EQ(con.read_key(), 'x');
  con.write("prompt");
  try {
    con.read_key();
    FAIL() << "read past the end of input";
  } catch (const platform::ProgramEnded& end) {
    EXPECT_EQ(end.status, 100);
  }
  EXPECT_EQ(con.screen().row_text(1), "prompt");
  EXPECT_EQ(con.screen().row_text(2).rfind("Runtime error 100 at $", 0), 0u) << con.screen().row_text(2);
  EXPECT_FALSE(con.screen().row_text(3).empty());
}

TEST(Console, AKeyOfTwoCodesGivesTheSecondOnTheNextRead) {
  TestBackend backend("\x1b[Bz");
  Console con(backend);
  EXPECT_EQ(con.read_key(), 0);
  EXPECT_EQ(con.read_key(), 80);
  EXPECT_EQ(con.read_key(), 'z');
}

TEST(Console, ATypedLineNeverStartsWithTheScanCodeOfAKeyWaitsArrow) {
  TestBackend backend("\x1b[A2\r");  // Up (0, 72 = 'H') at a key wait, then the answer
  Console con(backend);
  EXPECT_EQ(con.read_key(), 0);
  EXPECT_EQ(con.read_token(), "2");
  EXPECT_EQ(con.screen().row_text(1), "2");
}

}  // namespace
