// Partbench as a user runs it: on a real terminal, and with input and output redirected (its
// first dialogue is one of the timing tables' cases).
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <utility>

#include "piped_run.h"
#include "program_end.h"
#include "pty_session.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;
// The bars of the header and the crosses of the separator share their columns: 17, 27, 37, 49 and
// 61. The terminal tests find this line in row 6, the separator in row 7 and the first result in
// row 8.
const std::string kHeader = "             N  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő";
const std::string kSeparator = "         -------+---------+---------+-----------+-----------+-----------";

TEST(PartbenchOnATerminal, AKeyEndsItWithStatusZeroAndTheModesRestored) {
  e2e::PtySession s({e2e::program("Partbench")});
  ASSERT_TRUE(s.wait_for_text("N [1..16]:", kPatience));
  s.send("1\r");
  // The last bar stands in column 61, so a row of 71 characters has its last time filled in, and
  // the table's only row for the answer 1 is complete.
  ASSERT_TRUE(s.wait_for([&] { return s.row(8).size() >= 71; }, kPatience)) << s.screen_text();
  e2e::expect_key_ends_it(s, "q");
  EXPECT_EQ(s.row(6), kHeader) << "the table stays on the screen";
}

// The largest answer keeps the timing busy, and the separator shows that the table has begun
// before Ctrl-C is sent. The status is 128 + 2, the number of SIGINT.
TEST(PartbenchOnATerminal, CtrlCDuringTheTimingEndsItWith130AndTheModesRestored) {
  e2e::PtySession s({e2e::program("Partbench")});
  ASSERT_TRUE(s.wait_for_text("N [1..16]:", kPatience));
  s.send("16\r");
  ASSERT_TRUE(s.wait_for_text("-------+", kPatience));
  s.send("\x03");
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.status, 130);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
}

// Partbench with the given bytes as its whole standard input.
e2e::PipedResult run_piped(std::string input) {
  e2e::PipedRun run;
  run.argv = {e2e::program("Partbench")};
  run.input = std::move(input);
  return e2e::run_piped(run);
}

// Unlike Ctrl-C, these signals must show as the cause of death and not as an exit code. The modes
// have to be restored before the program dies, so each signal needs a session of its own.
TEST(PartbenchOnATerminal, TerminationSignalsRestoreTheModesToo) {
  for (int sig : {SIGTERM, SIGHUP}) {
    e2e::PtySession s({e2e::program("Partbench")});
    ASSERT_TRUE(s.wait_for_text("N [1..16]:", kPatience));
    kill(s.pid(), sig);
    const auto end = s.wait_exit(kPatience);
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.signal, sig);
    EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start())) << sig;
  }
}

TEST(PartbenchOnATerminal, NoColorKeepsTheLayoutAndDumbTerminalsGetPlainText) {
  e2e::PtySession uncoloured({e2e::program("Partbench")}, {{"NO_COLOR", "1"}});
  ASSERT_TRUE(uncoloured.wait_for_text(" N [1..16]:", kPatience));
  EXPECT_EQ(uncoloured.row(1), std::string(33, ' ') + "QuickSort idők");
  // The title follows 33 blanks, so column 34 is its first letter, a cell where a colour would
  // show.
  EXPECT_TRUE(uncoloured.cell(34, 1).fg_default);
  EXPECT_TRUE(uncoloured.cell(34, 1).bg_default);

  e2e::PtySession dumb({e2e::program("Partbench")}, {{"TERM", "dumb"}});
  ASSERT_TRUE(dumb.wait_for_text(" N [1..16]:", kPatience));
  // The raw bytes are searched, since the screen holds only what escape sequences did, not the
  // sequences.
  EXPECT_EQ(dumb.raw_output().find('\x1b'), std::string::npos) << "no escape sequences";
}

TEST(PartbenchPiped, WritesThePlainTableAndEndsWithZero) {
  // The names bind by position, in the order of PipedResult's fields. Swapping status and signal
  // there would still compile, both being int.
  const auto [out, err, exited, status, signal] = run_piped("1\n\n");
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << "no escape sequences";
  // A pipe echoes nothing, so the 1 after the prompt is written by the program itself. The
  // comparison stops at the first bar, because the figures after it vary from run to run.
  const std::string head = std::string(33, ' ') + "QuickSort idők\n\n\n N [1..16]:1\n\n" + kHeader + "\n" + kSeparator +
                           "\n           1000 |";
  EXPECT_EQ(out.substr(0, head.size()), head) << out;
  EXPECT_EQ(out.substr(out.size() - 2), "\n\n") << "the empty line below the table";
}

// The line abc is refused and the prompt comes again; there the input is at its end, which gives
// error 100. The text is matched only up to the $, leaving out what follows it.
TEST(PartbenchPiped, InputThatEndsBeforeTheAnswerIsAnErrorStop) {
  const auto [out, err, exited, status, signal] = run_piped("abc\n");
  EXPECT_EQ(status, 100) << err;
  EXPECT_NE(out.find(" N [1..16]:abc\n N [1..16]:\nRuntime error 100 at $"), std::string::npos) << out;
}

}  // namespace
