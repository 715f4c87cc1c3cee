/*
 * Drives a Console over a TestBackend that is handed all its typed bytes in advance, then checks
 * both what the reads return and what the screen shows. A read pulls bytes from the backend and
 * echoes typed text, so most tests compare the two sides of the same input. An error stop arrives
 * here as a thrown ProgramEnded with the exit status, so running out of typed bytes ends a test
 * instead of hanging it. The larger table test turns a row into a log of reads and an echo,
 * through read_log and shown.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp852.h"
#include "support/program_run.h"
#include "testing/test_backend.h"

namespace {

using platform::Console;
using test_doubles::TestBackend;
using Keyboard = test_doubles::TestBackend::Keyboard;

// The second argument is a minimum width, not a limit: -42 in 5 gives three blanks less one for
// the sign, while 1234567 in 3 keeps all its seven digits. The third argument of write_fixed is
// the number of decimals, so 1.234567 is rounded to 1.23457 and padded to 9.
TEST(Console, WritesNumbersRightAlignedAndWiderOnesInFull) {
  TestBackend backend;
  Console con(backend);
  con.write_int(-42, 5);
  con.write_uint(1234567, 3);
  con.write_fixed(1.234567, 9, 5);
  con.write_fixed(0, 9, 5);
  EXPECT_EQ(con.screen().row_text(1), "  -421234567  1.23457  0.00000");
}

// The first two typed lines hold no token but still echo their line ends, so the answer stands on
// row 3 and its own Enter leaves the cursor on row 4.
TEST(Console, TokensComeFromTypedLinesWithEcho) {
  TestBackend backend("\n  \t\n 12 ab\n");
  Console con(backend);
  EXPECT_EQ(con.read_token(), "12") << "blank lines are skipped";
  EXPECT_EQ(con.read_token(), "ab") << "the rest of the line is read on without a new line";
  EXPECT_EQ(testing_support::utf8_row(con.screen(), 3), " 12 ab");
  EXPECT_EQ(con.where_y(), 4) << "Enter echoes a line end";
}

// Without discard_line the second read would return 12, which is still held from the first typed
// line.
TEST(Console, DiscardLineDropsTheRest) {
  TestBackend backend("7 12\n9\n");
  Console con(backend);
  EXPECT_EQ(con.read_token(), "7");
  con.discard_line();
  EXPECT_EQ(con.read_token(), "9");
}

// The backend is fed UTF-8, two bytes for an accented letter, but the program gets one code page
// 852 byte for each. The screen row is turned back into UTF-8 for the comparison.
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
  } catch (const test_doubles::ProgramEnded& end) {
    EXPECT_EQ(end.status, 100);
  }
  EXPECT_EQ(con.screen().row_text(1), "prompt");
  // The prompt left the cursor in the middle of row 1, so the message has to begin a row of its
  // own. Only its start is compared, since an address follows the $ sign.
  EXPECT_EQ(con.screen().row_text(2).rfind("Runtime error 100 at $", 0), 0u) << con.screen().row_text(2);
  EXPECT_FALSE(con.screen().row_text(3).empty());
}

// A lister run in its converter's process, as the browser edition runs it: once the lister's
// console has ended, an error stop of the converter is shown on the converter's screen.
TEST(Console, AnErrorStopAfterANestedConsoleEndedGoesToTheOuterScreen) {
  TestBackend outer_backend;
  Console outer(outer_backend);
  {
    TestBackend inner_backend;
    Console inner(inner_backend);
    inner.write("lister");
  }
  try {
    // The call names no console, so the stop has to find one that is still alive. After the inner
    // one is gone that must be the outer one again, not a pointer to the ended console.
    platform::runtime_error(platform::stop_number::kWriteError);
    FAIL() << "an error stop returned";
  } catch (const test_doubles::ProgramEnded& end) {
    EXPECT_EQ(end.status, 101);
  }
  EXPECT_EQ(testing_support::utf8_row(outer.screen(), 1).substr(0, 20), "Runtime error 101 at");
}

// The Down arrow is read as 0 and then 80. The second code is held between the two calls and must
// come before the z typed after it.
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
  // Only the 0 of the arrow was read. Were the pending 72 taken as typed text, the token would be
  // "H2" and not "2".
  EXPECT_EQ(con.read_token(), "2");
  EXPECT_EQ(con.screen().row_text(1), "2");
}

// The screen as one stream of symbols, row after row, without the blanks at its end.
std::string shown(const platform::Screen& screen) {
  std::string out;
  for (int y = 1; y <= platform::Screen::kRows; ++y) {
    for (int x = 1; x <= platform::Screen::kCols; ++x)
      platform::append_utf8(out, platform::cp852_glyph(screen.cell(x, y).ch));
  }
  // On a blank screen find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole string
  // is erased.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

// Runs reads on typed bytes: T a token, K a key, L a text line. The log shows a token as
// [text], a key as <code>, a line as {text}, and an error stop as !status.
std::string read_log(Console& con, const std::string& reads) {
  // The log is declared outside the try block so that the reads done before an error stop stay in
  // it, as in "[1][2]!100".
  std::string log;
  try {
    for (char r : reads) {
      if (r == 'T') log += "[" + con.read_token() + "]";
      if (r == 'K') log += "<" + std::to_string(con.read_key()) + ">";
      if (r == 'L') log += "{" + con.read_text_line() + "}";
    }
  } catch (const test_doubles::ProgramEnded& end) {
    log += "!" + std::to_string(end.status);
  }
  return log;
}

TEST(Console, WhatIsReadIsWhatWasTyped) {
  struct Case {
    const char* what;
    std::string typed;
    Keyboard keyboard;
    std::string reads;
    std::string log;
    std::string echo;  // what the screen shows first, UTF-8
  };
  // A line holds 255 characters, so 254 blanks leave room for one more: of "12" the 1 is kept and
  // the 2 refused. At a terminal the user saw that, and 1 is read. From a pipe nobody did, so the
  // cut number is dropped and the next line is read.
  const std::string spaces(254, ' ');
  const std::string x300(300, 'x');
  const std::vector<Case> cases = {
      {"Tab separates and shows as its symbol", "1\t2\r", Keyboard::terminal, "TT", "[1][2]", "1○2"},
      {"piped Tab", "1\t2\n", Keyboard::piped, "T", "[1]", "1○2"},
      {"Ctrl-A and Esc separate",
       "3\x01"
       "4\x1b"
       "5\r",
       Keyboard::terminal, "TTT", "[3][4][5]", "3☺4←5"},
      {"a bell is typed as its symbol", "6\a7\r", Keyboard::terminal, "TT", "[6][7]", "6•7"},
      {"NUL separates and leaves Enter alone",
       std::string("7\0"
                   "8\r9",
                   5),
       Keyboard::piped, "TTK", "[7][8]<57>", "7 8"},
      {"CR LF is one line end", "5\r\nx", Keyboard::piped, "TK", "[5]<120>", "5"},
      {"a last line without a line end is a line", "1 2", Keyboard::piped, "TTT", "[1][2]!100", "1 2"},
      {"input ending on an empty line stops", "", Keyboard::piped, "T", "!100", ""},
      {"a full typed line takes no more: what is seen is read", spaces + "12\r", Keyboard::terminal, "T", "[1]",
       spaces + "1"},
      {"piped, an over-long line never cuts a number", spaces + "12\n3\n", Keyboard::piped, "T", "[3]", spaces + "1"},
      {"piped, whole tokens before the cut count", spaces.substr(2) + "9 12\n", Keyboard::piped, "TT", "[9]!100",
       spaces.substr(2) + "9 1"},
      {"a typed name is cut after 255 characters", x300 + "\n", Keyboard::piped, "L", "{" + x300.substr(0, 255) + "}",
       x300.substr(0, 255)},
      {"a key code page 852 lacks ends a key wait as ?", "\xe2\x82\xac\xf0\x9f\x98\x80x", Keyboard::terminal, "KKK",
       "<63><63><120>", ""},
      {"at a prompt it types ? too, so no other number is made of the rest",
       "1\xe2\x82\xac"
       "2\r",
       Keyboard::terminal, "T", "[1?2]", "1?2"},
      {"an overlong form is no Enter",
       "4\xc0\x8a"
       "5\r",
       Keyboard::terminal, "T", "[45]", "45"},
  };
  for (const Case& c : cases) {
    TestBackend backend(c.typed, c.keyboard);
    Console con(backend);
    EXPECT_EQ(read_log(con, c.reads), c.log) << c.what;
    const std::string screen = shown(con.screen());
    EXPECT_EQ(screen.substr(0, c.echo.size()), c.echo) << c.what;
    // The echo must end where expected: a longer one would have another symbol here. A blank is
    // allowed because further text, such as an error stop's message on the next row, may follow
    // the padding of the echo's row.
    EXPECT_TRUE(c.echo.empty() || screen.size() == c.echo.size() || screen[c.echo.size()] == ' ')
        << c.what << ": " << screen;
  }
}

// After the 85 erasures the cursor must be back in column 11 of row 1, right behind the prompt, so
// that the 7 lands there.
TEST(Console, BackspaceGoesBackUpAWrappedRow) {
  // 10 + 85 characters fill row 1 and 15 columns of row 2.
  TestBackend backend(std::string(85, 'x') + std::string(85, '\x7f') + "7\r");
  Console con(backend);
  con.write("N [0..20]:");
  EXPECT_EQ(con.read_token(), "7");
  EXPECT_EQ(con.screen().row_text(1), "N [0..20]:7");
  EXPECT_EQ(con.screen().row_text(2), "");
  EXPECT_EQ(con.where_y(), 2) << "Enter ended the one row";
}

// Prompt and letters make 85 characters: 80 fill row 25 and the other 5 scroll it up to row 24.
// Six Backspaces take those 5 and the last letter of row 24. The 7 then fills column 80 and wraps,
// and Enter scrolls once more, which puts the line on row 23.
TEST(Console, BackspaceAtTheBottomRowFollowsTheScrolledLine) {
  TestBackend backend(std::string(75, 'x') + "\b\b\b\b\b\b7\r");
  Console con(backend);
  con.go_to(1, 25);
  con.write("N [0..20]:");
  EXPECT_EQ(con.read_token(), std::string(69, 'x') + "7");
  EXPECT_EQ(con.screen().row_text(23), "N [0..20]:" + std::string(69, 'x') + "7");
  EXPECT_EQ(con.screen().row_text(24), "");
}

}  // namespace
