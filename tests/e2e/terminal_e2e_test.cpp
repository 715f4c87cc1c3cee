// The terminal backend as a user meets it: small and large windows, terminals that lack a
// sequence, signals from outside, TERM=dumb or unset, a redirected output and the ways out.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pty_session.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;
using e2e::PtySession;

namespace {

// Runs real programs in a pseudo-terminal, disturbs them from outside with a resize, a signal,
// another TERM or a redirection, and compares the screen, the terminal modes and the way the
// process ended. The helpers bring Rectrace to a known screen first, because the program runs
// beside the test and a disturbance sent too early would meet it before it is set up. Where
// something must not happen, the test lets a short time pass before it looks. Modes after the end
// are compared with those saved at the start of the session.
constexpr auto kPatience = 20s;
const std::string kPrompt = "N [0..20]:";

// With two-digit sizes this is 61 characters, so it fits one row of 80 columns but has to wrap at
// 40.
std::string notice(int cols, int rows) {
  return "Az ablak mérete " + std::to_string(cols) + "x" + std::to_string(rows) +
         ", legalább 80x25 kell (Ctrl-C: kilépés).";
}

// ICANON off delivers a key without Enter, and ECHO off leaves the echo to the program. ISIG must
// stay on, or Ctrl-C would arrive as a plain byte instead of raising SIGINT.
bool single_keys_without_echo(const termios& modes) {
  return (modes.c_lflag & (ICANON | ECHO)) == 0 && (modes.c_lflag & ISIG) != 0;
}

PtySession rectrace(std::vector<std::pair<std::string, std::string>> env = {}) {
  return PtySession({e2e::program("Rectrace")}, std::move(env));
}

// Through a shell that redirects or resizes first; the program replaces the shell.
PtySession rectrace_after(const std::string& shell_step) {
  // The argument after the command string becomes the shell's $0, so the path needs no quoting of
  // its own. Because of exec the program keeps the shell's process id, and signals sent to s.pid()
  // reach it; a failed step starts nothing.
  return PtySession({"/bin/sh", "-c", shell_step + " && exec \"$0\"", e2e::program("Rectrace")});
}

// Compares the whole row, so a row still being drawn, or one with extra text behind it, does not
// pass.
bool row_is(PtySession& s, int y, const std::string& text) {
  return s.wait_for([&] { return s.row(y) == text; }, kPatience);
}

// Answers N = 5 and waits for the whole result block of the factorial.
void answer_five(PtySession& s) {
  // The last line of the block is awaited so that rows saved afterwards are complete. Six calls
  // are Fakt(5) down to Fakt(0). A failed ASSERT leaves only this helper; the calling test goes
  // on, already marked as failed.
  ASSERT_TRUE(s.wait_for_text(kPrompt, kPatience)) << s.screen_text();
  s.send("5\r");
  ASSERT_TRUE(row_is(s, 6, "    hívásszám:       6, max.mélység:       6")) << s.screen_text();
}

// Rectrace from N to the Hanoi trace and its last key wait.
void run_to_the_last_key(PtySession& s, const std::string& n, const std::string& k) {
  ASSERT_TRUE(s.wait_for_text(kPrompt, kPatience)) << s.screen_text();
  s.send(n + "\r");
  ASSERT_TRUE(s.wait_for_text("Fakt(", kPatience)) << s.screen_text();
  // One key leaves the factorial and one the Fibonacci result. The two keys sent after K's Enter
  // are typed ahead for the waits that follow it.
  s.send("xx");
  ASSERT_TRUE(s.wait_for_text("K [0..", kPatience)) << s.screen_text();
  s.send(k + "\rxx");
  ASSERT_TRUE(s.wait_for_text("Hanoi(" + n + "):", kPatience)) << s.screen_text();
  // The heading appears before the rest of the trace, so the screen gets time to settle before a
  // caller reads it.
  s.pump(200ms);
}

// A file that cannot be opened gives an empty string, so callers can poll for text before the
// output exists.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SmallWindow, ANoticeBeforeTheStartThenTheScreenOnceTheWindowIsLargeEnough) {
  // stty sets the size before the exec, so the program finds 24 rows at its very start, however
  // late the resize below takes effect.
  PtySession s = rectrace_after("stty rows 24 cols 80");
  s.resize(24, 80);
  ASSERT_TRUE(row_is(s, 1, notice(80, 24))) << s.screen_text();
  s.send("7");
  s.pump(300ms);
  EXPECT_EQ(s.row(4), "") << "nothing of the program in a window too small";

  s.resize(25, 80);
  ASSERT_TRUE(row_is(s, 4, kPrompt)) << s.screen_text();
  // The prompt may be drawn before a kept key is echoed; the pause gives a stray 7 time to show,
  // which would make the row longer than the prompt.
  s.pump(300ms);
  EXPECT_EQ(s.row(4), kPrompt) << "the key typed under the notice was dropped\n" << s.screen_text();
  EXPECT_EQ(s.row(1), std::string(35, ' ') + "Rekurziók");
  EXPECT_EQ(s.row(2), "");
  s.send("5\r");
  EXPECT_TRUE(s.wait_for_text("Fakt(5):", kPatience)) << s.screen_text();
}

// Keys typed under the notice would act on a screen nobody sees: the lister turns no page then,
// and the keys typed once the screen is back turn them one by one.
TEST(SmallWindow, KeysTypedUnderTheNoticeAreDroppedSoNoPageTurnsUnseen) {
  const testing_support::ScratchFolder folder("terminal_e2e");
  // Three pages of one letter each, parted by form feeds: enough for the two blanks sent under the
  // notice to reach page 3 if they were kept.
  folder.write("x.page", "a\r\n\f\r\nb\r\n\f\r\nc\r\n");
  PtySession s({e2e::program("Leafview"), "x.page"}, {}, folder.path());
  const auto page = [&](char number) { return "\"x.page\"-listázás -- " + std::string(1, number); };
  ASSERT_TRUE(s.wait_for_text(page('1'), kPatience)) << s.screen_text();
  // The heading matches before the rows below it are sure to be drawn, and the saved copy must
  // hold the full page.
  s.pump(200ms);
  const std::vector<std::string> first = s.rows();
  s.resize(24, 80);
  ASSERT_TRUE(row_is(s, 1, notice(80, 24))) << s.screen_text();
  s.send("  ");
  s.pump(300ms);
  s.resize(25, 80);
  ASSERT_TRUE(s.wait_for([&] { return s.rows() == first; }, kPatience)) << s.screen_text();
  // The first match may come before a late page turn, so the rows are compared once more after a
  // pause.
  s.pump(300ms);
  EXPECT_EQ(s.rows(), first) << "still the first page";
  s.send(" ");
  EXPECT_TRUE(s.wait_for_text(page('2'), kPatience)) << s.screen_text();
}

TEST(SmallWindow, ShrinkingShowsTheNoticeAndGrowingRepaintsEveryRow) {
  PtySession s = rectrace();
  answer_five(s);
  const std::vector<std::string> before = s.rows();

  // The height is enough here and only the width is short. The first 37 characters fit in 40
  // columns; " kell" would reach 42, so it moves to row 2, which the next, wider notice must clear
  // again.
  s.resize(25, 40);
  ASSERT_TRUE(row_is(s, 1, "Az ablak mérete 40x25, legalább 80x25")) << s.screen_text();
  EXPECT_EQ(s.row(2), "kell (Ctrl-C: kilépés).") << "wrapped, whole";
  s.resize(24, 80);
  ASSERT_TRUE(row_is(s, 1, notice(80, 24))) << s.screen_text();
  EXPECT_EQ(s.row(2), "");
  s.resize(25, 80);
  EXPECT_TRUE(s.wait_for([&] { return s.rows() == before; }, kPatience)) << s.screen_text();
  s.send("x");
  EXPECT_TRUE(s.wait_for_text("Fibo(5):", kPatience)) << "the program goes on\n" << s.screen_text();
}

TEST(SmallWindow, CtrlCAtTheNoticeEndsTheProgramWithTheTerminalRestored) {
  PtySession s = rectrace_after("stty rows 24 cols 80");
  s.resize(24, 80);
  ASSERT_TRUE(row_is(s, 1, notice(80, 24))) << s.screen_text();
  s.send("\x03");
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  // 130 is 128 + 2, the shell's convention for an end by SIGINT.
  EXPECT_EQ(end.status, 130);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
  EXPECT_EQ(s.cursor_row(), 2) << "the shell's prompt below the notice";
  EXPECT_EQ(s.cursor_col(), 1);
}

TEST(LargeWindow, TheScreenStaysTopLeftAndAResizeRepaintsIt) {
  PtySession s = rectrace();
  answer_five(s);
  const std::vector<std::string> before = s.rows();
  // Clears the terminal and writes on it without the program's knowledge, so only a full repaint,
  // not an update of changed rows, can bring the old screen back.
  s.write_to_terminal("\x1b[2J\x1b[Hsomeone else");
  ASSERT_TRUE(row_is(s, 1, "someone else"));

  s.resize(30, 100);
  // row() counts from 1 and the vector from 0, so before[3] is row 4.
  ASSERT_TRUE(s.wait_for([&] { return s.row(4) == before[3]; }, kPatience)) << s.screen_text();
  s.pump(200ms);
  std::vector<std::string> expected = before;  // rows as long as they were: nothing right of column 80
  expected.resize(30);
  EXPECT_EQ(s.rows(), expected) << s.screen_text();
}

// One run in a terminal that has `CSI S` and one in a terminal that lacks it.
TEST(Scrolling, ATerminalWithoutScrollUpShowsWhatTheOthersShow) {
  PtySession full = rectrace();
  PtySession lacking = rectrace();
  lacking.drop_scroll_up_sequences();
  for (PtySession* s : {&full, &lacking}) run_to_the_last_key(*s, "6", "2");
  // Without this check the comparison below could pass on a trace too short to scroll at all.
  EXPECT_NE(full.row(1), std::string(35, ' ') + "Rekurziók") << "the trace scrolled the screen";
  EXPECT_EQ(full.row(23), "Hanoi(6):") << full.screen_text();
  EXPECT_EQ(lacking.rows(), full.rows()) << lacking.screen_text();
}

TEST(Scrolling, RowsScrollUpOnTheScreenAndInAWindowByLineFeedsAlone) {
  PtySession s({e2e::program("terminal_probe"), "scroll"});
  s.drop_scroll_up_sequences();
  std::vector<std::string> expected;
  for (int i = 7; i <= 10; ++i) expected.push_back("line " + std::to_string(i));
  for (int i = 14; i <= 20; ++i) expected.push_back("window " + std::to_string(i));
  expected.push_back("");
  for (int i = 19; i <= 30; ++i) expected.push_back("line " + std::to_string(i));
  expected.push_back("");
  ASSERT_TRUE(s.wait_for([&] { return s.rows() == expected; }, kPatience)) << s.screen_text();
  s.send("x");
  EXPECT_EQ(s.wait_exit(kPatience).status, 0);
}

class Signals : public ::testing::Test {
 protected:
  // Some of them dump a core by default.
  void SetUp() override {
    // Resource limits are inherited by child processes, so this has to be set before a test starts
    // its session.
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
  }
};

// (SIGXFSZ is no ending signal here: a write beyond the size limit is a write error.)
TEST_F(Signals, EverySignalThatEndsTheProgramGivesTheTerminalBack) {
  for (int sig : {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGSYS, SIGTRAP, SIGTERM, SIGHUP, SIGQUIT,
                  SIGIO, SIGPWR, SIGRTMIN + 1}) {
    SCOPED_TRACE(sig);
    PtySession s = rectrace();
    ASSERT_TRUE(s.wait_for_text(kPrompt, kPatience));
    // Leaves the cursor in the middle of a row, so that column 1 at the end proves the line was
    // ended. The modes are checked before the signal, since restoring them means nothing if they
    // were never changed.
    s.send("1");
    ASSERT_TRUE(s.wait_for_text(kPrompt + "1", kPatience));
    ASSERT_TRUE(single_keys_without_echo(s.termios_now()));
    kill(s.pid(), sig);
    const auto end = s.wait_exit(kPatience);
    ASSERT_TRUE(end.exited);
    // The process must die by the signal itself instead of exiting with a status, so its parent
    // learns the real cause.
    EXPECT_EQ(end.signal, sig) << "the signal still ends it";
    EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
    EXPECT_EQ(s.cursor_col(), 1) << "the line ended on the way out";
  }
}

// nohup and a job started in the background ignore signals for the program: they stay ignored.
TEST_F(Signals, ASignalTheCallerIgnoresStaysIgnored) {
  // An empty trap ignores the signals, and an ignored signal stays ignored across exec. SIGTERM is
  // not in the list and must still end the program with the modes restored.
  PtySession s = rectrace_after("trap '' HUP USR1 INT");
  ASSERT_TRUE(s.wait_for_text(kPrompt, kPatience));
  for (int sig : {SIGHUP, SIGUSR1, SIGINT}) kill(s.pid(), sig);
  s.pump(300ms);
  EXPECT_TRUE(s.running());
  kill(s.pid(), SIGTERM);
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.signal, SIGTERM);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
}

TEST_F(Signals, AStackOverflowGivesTheTerminalBackToo) {
  // A handler cannot run on the exhausted stack, so giving the terminal back here depends on a
  // separate signal stack.
  PtySession s({e2e::program("terminal_probe"), "overflow"});
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.signal, SIGSEGV);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
  EXPECT_EQ(s.row(1), "overflowing");
}

TEST_F(Signals, AStopFromOutsideGivesTheModesBackAndAContinueTakesThemAgainAndRepaints) {
  PtySession s({e2e::program("job_shell"), e2e::program("Rectrace")});
  answer_five(s);
  // s.pid() is the job shell here; the program to stop is its one child.
  const std::vector<pid_t> job = e2e::children(s.pid());
  ASSERT_EQ(job.size(), 1u);
  const termios running = s.termios_now();
  const std::vector<std::string> before = s.rows();

  // SIGTSTP can be caught, unlike SIGSTOP, which gives the program a chance to restore the modes
  // before it stops.
  kill(job[0], SIGTSTP);
  ASSERT_TRUE(s.wait_for([&] { return e2e::stopped(job[0]); }, kPatience));
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start())) << "the shell's modes while stopped";
  // Plays the shell's own output over the screen, so the rows can match again only through a
  // repaint.
  s.write_to_terminal("\r\n[1]+  Stopped   Rectrace\r\n$ fg\r\n");

  kill(job[0], SIGCONT);
  EXPECT_TRUE(s.wait_for([&] { return s.rows() == before; }, kPatience)) << s.screen_text();
  // Read without a further wait: the modes must already be taken back when the repaint is seen.
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), running));
  s.send("x");
  EXPECT_TRUE(s.wait_for_text("Fibo(5):", kPatience)) << "a single key, as before the stop\n" << s.screen_text();
}

// Without a shell the program's group is orphaned, and the kernel drops the stop.
TEST_F(Signals, AStopThatNeverComesLeavesTheProgramInRawMode) {
  PtySession s = rectrace();
  ASSERT_TRUE(s.wait_for_text(kPrompt, kPatience));
  const termios running = s.termios_now();
  kill(s.pid(), SIGTSTP);
  s.pump(300ms);
  EXPECT_FALSE(e2e::stopped(s.pid()));
  // The program cannot know beforehand that the stop will be dropped, so single keys must work
  // whether or not it gave the modes back for a moment.
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), running));
  s.send("5\r");
  EXPECT_TRUE(s.wait_for_text("Fakt(5):", kPatience)) << s.screen_text();
}

// TERM unset (an empty override unsets it) is a terminal nobody can draw on, as dumb is.
TEST(KeyboardOnATerminal, TermDumbOrUnsetKeepsSingleKeysWithoutEchoAndOnlyTheOutputIsPlain) {
  for (const std::string term : {"dumb", ""}) {
    SCOPED_TRACE("TERM=" + term);
    PtySession s = rectrace({{"TERM", term}});
    ASSERT_TRUE(s.wait_for_text(kPrompt, kPatience)) << s.screen_text();
    EXPECT_TRUE(single_keys_without_echo(s.termios_now()));
    // 5, 1, backspace and Enter leave the answer 5, and 5! is the 120 expected below.
    s.send("51\b\r");
    ASSERT_TRUE(s.wait_for_text("hívásszám", kPatience)) << s.screen_text();
    EXPECT_EQ(s.row(4), kPrompt + "5") << "echoed once, and the backspace took the 1 away\n" << s.screen_text();
    EXPECT_EQ(s.row(5), "Fakt(5):     120");
    s.send("x");
    EXPECT_TRUE(s.wait_for_text("Fibo(5):", kPatience)) << "one key, no Enter";
    EXPECT_EQ(s.raw_output().find('\x1b'), std::string::npos) << "no escape sequences";
  }
}

TEST(KeyboardOnATerminal, ARedirectedOutputKeepsSingleKeysWithoutEcho) {
  const testing_support::ScratchFolder folder("terminal_e2e");
  const std::string out = folder.path("out.txt");
  // Only standard output goes to the file; the keyboard and standard error stay on the terminal.
  PtySession s = rectrace_after("exec > '" + out + "'");
  // The prompt has no line end, so it reaches the file in time only if it is written out before
  // the program waits for the answer.
  ASSERT_TRUE(s.wait_for([&] { return read_file(out).find(kPrompt) != std::string::npos; }, kPatience));
  EXPECT_TRUE(single_keys_without_echo(s.termios_now()));
  s.send("5\r");
  ASSERT_TRUE(s.wait_for([&] { return read_file(out).find("hívásszám") != std::string::npos; }, kPatience));
  s.send("x");
  ASSERT_TRUE(s.wait_for([&] { return read_file(out).find("Fibo(5):") != std::string::npos; }, kPatience))
      << read_file(out);
  s.send("\x03");
  const auto end = s.wait_exit(kPatience);
  EXPECT_EQ(end.status, 130);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
  // 24 line feeds join 25 empty rows.
  EXPECT_EQ(s.screen_text(), std::string(24, '\n')) << "nothing echoed on the terminal";
  EXPECT_NE(read_file(out).find(kPrompt + "5\n"), std::string::npos) << read_file(out);
  EXPECT_EQ(read_file(out).find('\x1b'), std::string::npos) << "no escape sequences in the file";
}

TEST(WaysOut, CtrlCAtAPromptEndsTheLineSoTheShellPromptStartsARowOfItsOwn) {
  for (const std::string term : {"xterm-256color", "dumb"}) {
    SCOPED_TRACE(term);
    PtySession s = rectrace({{"TERM", term}});
    ASSERT_TRUE(s.wait_for_text(kPrompt, kPatience));
    s.send("12");
    ASSERT_TRUE(s.wait_for_text(kPrompt + "12", kPatience));
    s.send("\x03");
    const auto end = s.wait_exit(kPatience);
    EXPECT_EQ(end.status, 130);
    // The prompt is on row 4, so ending its unfinished line puts the cursor on row 5.
    EXPECT_EQ(s.cursor_row(), 5) << s.screen_text();
    EXPECT_EQ(s.cursor_col(), 1);
    EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
  }
}

TEST(WaysOut, KeysTypedAheadNeverReachTheShell) {
  PtySession s({e2e::program("terminal_probe"), "linger"});
  ASSERT_TRUE(s.wait_for_text("a key, then a pause", kPatience));
  s.send("x");
  ASSERT_TRUE(s.wait_for_text("pausing", kPatience));
  s.send("rm -rf ~\r");
  // The typed line must really be waiting in the terminal's queue; otherwise the empty queue after
  // the end would prove nothing. That queue outlives the process, and a shell would read the line
  // as a command.
  EXPECT_TRUE(s.wait_for([&] { return s.pending_input() > 0; }, kPatience)) << "typed, not yet read";
  const auto end = s.wait_exit(kPatience);
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(s.pending_input(), 0);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
}

TEST(WaysOut, AFailedWriteIsTheErrorStop101) {
  // Writes to /dev/full fail with "no space left", so the first output that is really written
  // meets the error.
  PtySession s = rectrace_after("exec > /dev/full");
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.status, 101);
  EXPECT_EQ(s.row(1).rfind("Runtime error 101 at $", 0), 0u) << "on stderr, the terminal\n" << s.screen_text();
  // The prefix is 22 characters, so exactly eight follow the dollar sign; their value is left
  // open.
  EXPECT_EQ(s.row(1).size(), 30u);
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
}

}  // namespace
