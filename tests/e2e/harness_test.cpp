// Checks the pty harness itself against small system commands.
#include "pty_session.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using e2e::PtySession;

namespace {

// Generous: a loaded CI machine can be slow, and every wait returns as soon as it is satisfied.
constexpr auto kPatience = 10s;

// PtySession hands the words to execve, which searches no PATH, so the shell is named by its full
// path; the commands inside the script are looked up by the shell.
std::vector<std::string> sh(const std::string& script) { return {"/bin/sh", "-c", script}; }

// Reads the first three blank-separated words of the stat line: the pid, the name in parentheses
// and the state letter. That split fits a name without blanks, such as (sleep). A process that no
// longer exists has no file, the extraction fails, and that counts as gone.
bool process_gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pid_field, comm, state;
  if (!(stat >> pid_field >> comm >> state)) return true;
  return state == "Z";  // nobody may reap orphans inside a container
}

}  // namespace

TEST(Render, TextAttributesAndPositions) {
  struct ColourCase {
    const char* sgr;
    // An index of -1 stands both for the default colour and for a direct RGB one, so the flag
    // beside it is needed to tell them apart: 38;2;1;2;3 gives -1 with fg_default false.
    int fg_index;
    bool fg_default;
    int bg_index;
    bool bg_default;
    bool bold;
    bool reverse;
  };
  // 91 is a bright colour and gives 8 + 1 = 9, while 1;33 stays at 3, because bold does not raise
  // the index. 31;39 sets a colour and takes it back.
  const std::vector<ColourCase> cases{
      {"31", 1, false, -1, true, false, false},          {"91", 9, false, -1, true, false, false},
      {"38;5;1", 1, false, -1, true, false, false},      {"38;5;200", 200, false, -1, true, false, false},
      {"38;2;1;2;3", -1, false, -1, true, false, false}, {"44", -1, true, 4, false, false, false},
      {"1;33;41", 3, false, 1, false, true, false},      {"7", -1, true, -1, true, false, true},
      {"31;39", -1, true, -1, true, false, false},
  };
  // The raw strings keep their backslashes for the shell's printf to decode: \303\255 becomes the
  // two bytes of í. Writing starts in column 5, so h, í, v and X take columns 5 to 8.
  std::string script = R"(printf '\033[2;5Hh\303\255v\033[1;31mX\033[0m)"  // UTF-8 and SGR on one row
                       R"(\033[4;1Ha\033[4;5Hb)"                           // a gap never written
                       R"(\033[6;1Hx\343\201\202y)"                        // a wide character
                       R"(\033[0;44m\033[20;1H\033[K\033[0m)";             // erase with a background
  // Each case paints a single C at the start of its own row, the nine of them on rows 8 to 16,
  // clear of the rows used above and of the erased row 20.
  for (size_t i = 0; i < cases.size(); ++i)
    script += "\\033[" + std::to_string(8 + i) + ";1H\\033[" + cases[i].sgr + "mC\\033[0m";
  // Parks the cursor where the last checks look for it, and closes the quote that the first piece
  // of the script opened.
  script += R"(\033[22;30H')";

  PtySession s(sh(script));
  // wait_exit renders the remaining output before it returns, so the whole screen can be checked
  // without waiting for a particular text.
  ASSERT_TRUE(s.wait_exit(kPatience).exited);
  SCOPED_TRACE(s.screen_text());

  EXPECT_EQ(s.row(2), "    hívX");
  EXPECT_EQ(s.cell(5, 2).ch, "h");
  EXPECT_EQ(s.cell(6, 2).ch, "í");
  const auto v = s.cell(7, 2);
  EXPECT_EQ(v.ch, "v");
  EXPECT_FALSE(v.bold);
  EXPECT_TRUE(v.fg_default);
  const auto x = s.cell(8, 2);
  EXPECT_EQ(x.ch, "X");
  EXPECT_TRUE(x.bold);
  EXPECT_EQ(x.fg_index, 1);

  EXPECT_EQ(s.row(4), "a   b");
  EXPECT_EQ(s.row(6), "xあy");
  // あ covers columns 2 and 3. Its right half reads as an empty string, not as a blank, so the
  // row's text gets no extra character and y is found in column 4.
  EXPECT_EQ(s.cell(3, 6).ch, "");
  EXPECT_EQ(s.cell(4, 6).ch, "y");

  // Nothing was printed in this column. The erase gave it the blue background, and row 21 shows
  // that the colour went no further.
  const auto erased = s.cell(40, 20);
  EXPECT_EQ(erased.ch, " ");
  EXPECT_EQ(erased.bg_index, 4);
  EXPECT_FALSE(erased.bg_default);
  EXPECT_TRUE(s.cell(40, 21).bg_default);

  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& want = cases[i];
    SCOPED_TRACE(std::string("SGR ") + want.sgr);
    const auto c = s.cell(1, static_cast<int>(8 + i));
    EXPECT_EQ(c.ch, "C");
    EXPECT_EQ(c.fg_index, want.fg_index);
    EXPECT_EQ(c.fg_default, want.fg_default);
    EXPECT_EQ(c.bg_index, want.bg_index);
    EXPECT_EQ(c.bg_default, want.bg_default);
    EXPECT_EQ(c.bold, want.bold);
    EXPECT_EQ(c.reverse, want.reverse);
  }

  EXPECT_EQ(s.cursor_row(), 22);
  EXPECT_EQ(s.cursor_col(), 30);
  EXPECT_EQ(s.rows().size(), 25u);
  EXPECT_EQ(s.row(25), "");
  // Coordinates count from 1, so 0 lies just outside the screen, as column 81 does below.
  EXPECT_THROW(s.row(0), std::out_of_range);
  EXPECT_THROW(s.cell(81, 1), std::out_of_range);
}

TEST(Render, AltScreenAndCursorVisibilityAreTracked) {
  // The read holds the program on the alternate screen until the test has looked at it. MAIN was
  // written to row 1 before the switch, where it must reappear afterwards.
  PtySession s(sh(R"(printf MAIN; printf '\033[?1049h\033[?25l\033[HALT'; read x; printf '\033[?1049l\033[?25h')"));
  ASSERT_TRUE(s.wait_for_text("ALT", kPatience)) << s.screen_text();
  EXPECT_TRUE(s.alt_screen());
  EXPECT_FALSE(s.cursor_visible());
  EXPECT_EQ(s.row(1), "ALT");

  // The terminal's default modes turn this carriage return into the line feed that ends the read.
  s.send("\r");
  ASSERT_TRUE(s.wait_exit(kPatience).exited);
  EXPECT_FALSE(s.alt_screen());
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_EQ(s.row(1), "MAIN") << s.screen_text();
}

TEST(Exit, ReportsHowTheProgramEnded) {
  struct Case {
    const char* script;
    int status;
    int signal;
  };
  for (const Case& c : {Case{"exit 0", 0, 0}, Case{"exit 3", 3, 0}, Case{"kill -TERM $$", -1, SIGTERM}}) {
    SCOPED_TRACE(c.script);
    PtySession s(sh(c.script));
    const auto e = s.wait_exit(kPatience);
    EXPECT_TRUE(e.exited);
    EXPECT_EQ(e.status, c.status);
    EXPECT_EQ(e.signal, c.signal);
  }
}

TEST(Exit, OutputLargerThanThePtyBufferIsRenderedToTheEnd) {
  PtySession s(sh(R"(i=0; while [ $i -lt 3000 ]; do i=$((i+1)); echo "line $i"; done; printf last)"));
  const auto e = s.wait_exit(kPatience);
  ASSERT_TRUE(e.exited);
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(s.row(24), "line 3000") << s.screen_text();
  EXPECT_EQ(s.row(25), "last");
  // A match at position 0 means the raw bytes begin with the first line, although it scrolled off
  // the screen long ago; the \r was added by the terminal.
  EXPECT_EQ(s.raw_output().rfind("line 1\r\n", 0), 0u);
  EXPECT_EQ(s.raw_output().find("E2E"), std::string::npos) << "drain marker leaked into the output";
}

TEST(Exit, TimeoutKillsTheWholeProcessGroup) {
  // sleep ignores the hangup its session gets when sh dies, so only a group kill ends it.
  PtySession s(sh("trap '' HUP; sleep 30 & echo $!; wait"));
  ASSERT_TRUE(s.wait_for([&] { return !s.row(1).empty(); }, kPatience));
  const pid_t sleeper = std::stoi(s.row(1));

  const auto start = std::chrono::steady_clock::now();
  const auto e = s.wait_exit(300ms);
  EXPECT_FALSE(e.exited);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 15s) << "well before the sleep would end by itself";
  // The sleep is no child of the test, so it cannot be waited for with waitpid; its entry in /proc
  // is polled instead.
  EXPECT_TRUE(s.wait_for([&] { return process_gone(sleeper); }, kPatience)) << "sleep " << sleeper << " survived";
}

TEST(Termios, NowIsComparedWithTheModesAtStart) {
  struct Case {
    const char* script;
    bool restores;
  };
  // The first script saves its modes and puts them back, the second leaves the terminal raw, so
  // the comparison has to give both answers.
  const Case cases[]{
      {R"(old=$(stty -g); stty raw -echo; printf R; head -c1 >/dev/null; stty "$old")", true},
      {R"(stty raw -echo; printf R; head -c1 >/dev/null)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    PtySession s(sh(c.script));
    const termios start = s.termios_at_start();
    EXPECT_TRUE(start.c_lflag & ICANON);
    EXPECT_TRUE(start.c_lflag & ECHO);

    ASSERT_TRUE(s.wait_for_text("R", kPatience)) << s.screen_text();
    const termios running = s.termios_now();
    EXPECT_FALSE(running.c_lflag & (ICANON | ECHO));
    EXPECT_FALSE(e2e::same_modes(running, start));

    // In raw mode a single byte reaches head at once, without a line end.
    s.send("x");
    const auto e = s.wait_exit(kPatience);
    ASSERT_TRUE(e.exited);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e2e::same_modes(s.termios_now(), start), c.restores);
  }
}

TEST(Input, CatEchoesAndCtrlCInterruptsIt) {
  PtySession s({"/bin/cat"});
  // Nothing has been typed yet, so this wait has to run out and return false.
  EXPECT_FALSE(s.wait_for_text("hello", 200ms));

  s.send("hello\r");
  // Once from the terminal's echo, once from cat.
  EXPECT_TRUE(s.wait_for([&] { return s.row(1) == "hello" && s.row(2) == "hello"; }, kPatience)) << s.screen_text();

  // With the default modes the terminal itself turns this byte into SIGINT for the foreground
  // group; cat never reads it.
  s.send("\x03");
  const auto e = s.wait_exit(kPatience);
  EXPECT_TRUE(e.exited);
  EXPECT_EQ(e.signal, SIGINT);
}

TEST(Input, CursorPositionQueriesAreAnswered) {
  // The reply, ESC [ 3 ; 7 R, is six bytes long, which is the count dd reads. Raw mode delivers it
  // without a line end, and with echo off it does not show by itself. The script then prints it on
  // row 4, with ESC made a visible E.
  PtySession s(sh(R"(old=$(stty -g); stty raw -echo; printf '\033[3;7H\033[6n'; )"
                  R"(r=$(dd bs=1 count=6 2>/dev/null); stty "$old"; printf '\r\n%s' "$r" | tr '\033' E)"));
  const auto e = s.wait_exit(kPatience);
  ASSERT_TRUE(e.exited) << s.screen_text();
  EXPECT_EQ(s.row(4), "E[3;7R") << s.screen_text();
}

TEST(Session, ChildGetsAnEightyByTwentyFiveTerminalAndTheEnvironment) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> env;
    const char* script;
    const char* row1;
  };
  // stty prints the rows before the columns. ${TERM-unset} gives its fallback for a missing
  // variable but not for an empty one, so that case proves that an empty override removes the
  // variable.
  const std::vector<Case> cases{
      {{}, "stty size", "25 80"},
      {{}, R"(printf %s "$TERM")", "xterm-256color"},
      {{{"TERM", "vt100"}}, R"(printf %s "$TERM")", "vt100"},
      {{{"TERM", ""}}, R"(printf %s "${TERM-unset}")", "unset"},
      {{{"E2E_PROBE", "árvíztűrő"}}, R"(printf %s "$E2E_PROBE")", "árvíztűrő"},
      {{}, "printf ok >/dev/tty", "ok"},  // fails without a controlling terminal
      {{}, "printf err >&2", "err"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    PtySession s(sh(c.script), c.env);
    const auto e = s.wait_exit(kPatience);
    EXPECT_TRUE(e.exited);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(s.row(1), c.row1) << s.screen_text();
  }
}

TEST(Session, ProgramThatCannotRunThrows) { EXPECT_THROW(PtySession({"/nonexistent/e2e-program"}), std::system_error); }

TEST(Session, TheProgramStartsInTheFolderGivenAndAMissingOneThrows) {
  PtySession s(sh("pwd"), {}, "/usr");
  ASSERT_TRUE(s.wait_exit(kPatience).exited);
  EXPECT_EQ(s.row(1), "/usr");
  // A folder that cannot be entered is reported by the child in the same way as a program that
  // cannot be run.
  EXPECT_THROW(PtySession(sh("pwd"), {}, "/nonexistent/e2e-folder"), std::system_error);
}

TEST(Session, AResizeReachesTheProgramAndTheRendering) {
  // The shell runs its trap between two commands, so the short sleeps keep the reaction quick. R
  // tells the test that the trap is set; a WINCH sent earlier would be lost.
  PtySession s(sh(R"(trap 'stty size' WINCH; printf R; while :; do sleep 0.05; done)"));
  ASSERT_TRUE(s.wait_for_text("R", kPatience));
  s.resize(30, 100);
  EXPECT_TRUE(s.wait_for_text("30 100", kPatience)) << s.screen_text();
  EXPECT_EQ(s.rows().size(), 30u);
  // Column 100 of row 30 would throw if the session still checked against the old size.
  EXPECT_EQ(s.cell(100, 30).ch, " ");
}

TEST(Session, OthersWriteToTheTerminalAndTypedBytesWaitForAReader) {
  // Raw mode makes each typed byte count as pending at once, where line mode would count none
  // before a line end. The sleep reads nothing, so all three bytes stay queued.
  PtySession s(sh(R"(stty raw -echo; printf R; sleep 30)"));
  ASSERT_TRUE(s.wait_for_text("R", kPatience));
  EXPECT_EQ(s.pending_input(), 0);
  s.send("abc");
  EXPECT_TRUE(s.wait_for([&] { return s.pending_input() == 3; }, kPatience));
  s.write_to_terminal("\x1b[3;1Hfrom elsewhere");
  EXPECT_TRUE(s.wait_for([&] { return s.row(3) == "from elsewhere"; }, kPatience)) << s.screen_text();
}

TEST(Session, StoppedAndChildrenFollowTheProcesses) {
  PtySession s(sh(R"(sleep 30 & printf '%s' $!; wait)"));
  ASSERT_TRUE(s.wait_for([&] { return !s.row(1).empty(); }, kPatience));
  const pid_t sleeper = std::stoi(s.row(1));
  EXPECT_EQ(e2e::children(s.pid()), std::vector<pid_t>{sleeper});
  EXPECT_FALSE(e2e::stopped(sleeper));
  // Signals take effect at some later moment, so the new state is waited for in both directions.
  kill(sleeper, SIGSTOP);
  EXPECT_TRUE(s.wait_for([&] { return e2e::stopped(sleeper); }, kPatience));
  kill(sleeper, SIGCONT);
  EXPECT_TRUE(s.wait_for([&] { return !e2e::stopped(sleeper); }, kPatience));
}

TEST(Render, ATerminalWithoutScrollUpIgnoresItAlsoWhenASequenceArrivesInParts) {
  for (bool lacking : {false, true}) {
    SCOPED_TRACE(lacking);
    // The pause splits the scroll sequence between its [ and its 2. Obeyed, it moves bottom from
    // row 25 to 23 and top off the screen, so x stands alone in column 5; ignored, row 1 reads
    // "top x".
    PtySession s(sh(R"(printf 'top\033[25;1Hbottom\033['; sleep 0.3; printf '2S\033[1;5Hx')"));
    if (lacking) s.drop_scroll_up_sequences();
    ASSERT_TRUE(s.wait_exit(kPatience).exited);
    EXPECT_EQ(s.row(1), lacking ? "top x" : "    x") << s.screen_text();
    EXPECT_EQ(s.row(lacking ? 25 : 23), "bottom");
    EXPECT_NE(s.raw_output().find("\x1b[2S"), std::string::npos) << "what the program sent, kept whole";
  }
}
