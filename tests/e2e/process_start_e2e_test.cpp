// A program that starts another in its terminal: the terminal is handed over and taken back.
#include <gtest/gtest.h>

#include <string>

#include "pty_session.h"

using namespace std::chrono_literals;
using e2e::PtySession;

namespace {

// An upper bound, not a delay: each wait returns as soon as its condition holds, so a large value
// costs time only when a test fails.
constexpr auto kPatience = 20s;

// The probe plays both parts here, so the words "caller" and "child" on the screen tell which of
// the two is waiting for a key.
PtySession caller() { return PtySession({e2e::program("terminal_probe"), "launch", "terminal_probe"}); }

// Waits for each prompt before going on, so that a key cannot be typed ahead and reach the wrong
// one of the two programs.
void start_the_child(PtySession& s) {
  ASSERT_TRUE(s.wait_for_text("caller: a key starts the child", kPatience)) << s.screen_text();
  s.send("x");
  ASSERT_TRUE(s.wait_for_text("child: a key ends it", kPatience)) << s.screen_text();
  // The text alone would not prove that a second process exists; the caller's list of children
  // does.
  ASSERT_FALSE(e2e::children(s.pid()).empty());
}

TEST(ProcessStart, TheModesAfterTheChildAndAfterTheCallerAreThoseBefore) {
  PtySession s = caller();
  ASSERT_TRUE(s.wait_for_text("caller: a key starts the child", kPatience)) << s.screen_text();
  // Taken while the caller waits at its prompt, so these are the modes it set for itself, to be
  // found again after the child.
  const termios caller_modes = s.termios_now();
  ASSERT_FALSE(e2e::same_modes(caller_modes, s.termios_at_start())) << "the caller runs in raw mode";
  start_the_child(s);

  s.send("x");
  ASSERT_TRUE(s.wait_for([&] { return e2e::children(s.pid()).empty(); }, kPatience));
  // The child leaves the list when the caller reaps it, which may be before the caller has set its
  // modes again. The pause also lets any early painting show up in the row check below.
  s.pump(200ms);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), caller_modes)) << "raw mode taken back";
  EXPECT_EQ(s.row(1), "child: a key ends it") << "what the child left stays until the caller writes";
  EXPECT_TRUE(s.running());

  s.send("x");
  ASSERT_TRUE(s.wait_for_text("caller again", kPatience)) << s.screen_text();
  EXPECT_EQ(s.row(1), "caller: a key starts the child") << "the caller's own screen painted over it";
  EXPECT_EQ(s.row(2), "caller again");
  s.send("x");
  const auto end = s.wait_exit(kPatience);
  EXPECT_EQ(end.status, 0);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
}

TEST(ProcessStart, TheChildRunsInTheModesTheCallerFound) {
  PtySession s({e2e::program("terminal_probe"), "launch", "sh", "-c", "read line; echo \"got $line\""});
  ASSERT_TRUE(s.wait_for_text("caller: a key starts the child", kPatience)) << s.screen_text();
  s.send("x");
  ASSERT_TRUE(s.wait_for([&] { return e2e::same_modes(s.termios_now(), s.termios_at_start()); }, kPatience));
  // The terminal turns the carriage return into the newline that ends the shell's `read`, and
  // echoes it, which puts "got abc" on the row below "abc". In raw mode neither would happen.
  s.send("abc\r");
  ASSERT_TRUE(s.wait_for_text("got abc", kPatience)) << "a line, echoed by the terminal\n" << s.screen_text();
  EXPECT_NE(s.screen_text().find("abc\ngot abc"), std::string::npos) << s.screen_text();
}

// An ignored signal stays ignored across exec. With SIGPIPE ignored, `yes` would see its write
// fail and complain about a broken pipe; at the default it ends silently. The one byte `head`
// passes on is "y", which with the echo makes "y done".
TEST(ProcessStart, TheChildGetsSigpipeAtItsDefaultThoughTheCallerIgnoresIt) {
  PtySession s({e2e::program("terminal_probe"), "launch", "sh", "-c", "yes | head -c 1; echo ' done'"});
  ASSERT_TRUE(s.wait_for_text("caller: a key starts the child", kPatience)) << s.screen_text();
  s.send("x");
  ASSERT_TRUE(s.wait_for_text("y done", kPatience)) << s.screen_text();
  EXPECT_EQ(s.screen_text().find("Broken pipe"), std::string::npos) << s.screen_text();
}

TEST(ProcessStart, CtrlCDuringTheChildEndsBothWith130AndTheTerminalRestored) {
  PtySession s = caller();
  start_the_child(s);
  s.send("\x03");
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  // 130 is 128 plus 2, the number of SIGINT. It has to be a real exit code, as an end by the
  // signal itself would give status -1.
  EXPECT_EQ(end.status, 130);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
  EXPECT_EQ(s.cursor_col(), 1);
}

TEST(ProcessStart, AfterCtrlCTheCallerEndsOnlyOnceTheChildHasEnded) {
  // The ignored SIGINT is inherited by `sleep`, so the child outlives Ctrl-C by up to half a
  // second. "ready" is printed after the trap is set, so the key cannot come too early.
  PtySession s(
      {e2e::program("terminal_probe"), "launch", "sh", "-c", "trap '' INT; echo ready; sleep 0.5; echo child ended"});
  ASSERT_TRUE(s.wait_for_text("caller: a key starts the child", kPatience)) << s.screen_text();
  s.send("x");
  ASSERT_TRUE(s.wait_for_text("ready", kPatience)) << s.screen_text();
  s.send("\x03");
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.status, 130);
  // wait_exit returns soon after the caller's end, so a caller that left during the sleep would
  // leave this text missing.
  EXPECT_NE(s.screen_text().find("child ended"), std::string::npos) << "the shell's prompt after all of it\n"
                                                                    << s.screen_text();
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
}

}  // namespace
