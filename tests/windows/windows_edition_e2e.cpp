// What the Windows edition must show beyond the main paths, played by the Windows stage through
// Wine in the same pseudo-terminal (E2E_COMMAND_PREFIX and its companions name the programs):
// Ctrl-C during a measurement, a converter handing the console to its lister for a name with
// Hungarian letters and blanks, a run with its input and output redirected, and a lister whose
// file the shell made its standard output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "piped_run.h"
#include "pty_session.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 60s;

TEST(WindowsEdition, CtrlCDuringAMeasurementEndsItWith130) {
  e2e::PtySession s(e2e::command("Partbench"), {{"LANGUAGE", "hu"}});
  ASSERT_TRUE(s.wait_for_text("N [1..16]:", kPatience)) << s.screen_text();
  s.send("16\r");
  ASSERT_TRUE(s.wait_for_text("-------+", kPatience)) << s.screen_text();
  s.send("\x03");
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.status, 130);
}

TEST(WindowsEdition, AConverterHandsTheConsoleToItsListerForAHungarianNameWithBlanks) {
  testing_support::ScratchFolder folder("windows_lister");
  folder.write("árvíztűrő tükör", "Els\x8B sor.\r\nM\xA0sodik sor.\r\n");  // code page 852
  e2e::PtySession s(e2e::command("Runpack"), {{"LANGUAGE", "hu"}}, folder.path());
  ASSERT_TRUE(s.wait_for_text("A tömörítendő fájl", kPatience)) << s.screen_text();
  s.send("árvíztűrő tükör\r");
  ASSERT_TRUE(s.wait_for_text("\"árvíztűrő tükör.fhk\"", kPatience)) << s.screen_text();
  s.send("xxx");
  ASSERT_TRUE(s.wait_for_text("Listázás-mód (K[ódolt]/N[ormál]):", kPatience)) << s.screen_text();
  s.send("n");
  ASSERT_TRUE(s.wait_for_text("Első sor.", kPatience)) << s.screen_text();
  s.pump(1s);
  s.send("q");
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited) << s.screen_text();
  EXPECT_EQ(end.status, 0) << s.screen_text();
  EXPECT_TRUE(std::filesystem::exists(folder.path("árvíztűrő tükör.fhk")));
}

TEST(WindowsEdition, APipedRunWritesThePlainTableAsOnLinux) {
  e2e::PipedRun run;
  run.argv = e2e::command("Fibbench");
  run.input = "1\n\n";
  run.env_overrides = {{"LANGUAGE", "hu"}};
  run.timeout = kPatience;
  const auto [out, err, exited, status, signal] = e2e::run_piped(run);
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << "no escape sequences";
  const std::string head = std::string(33, ' ') + "Fibonacci idők\n\n\n N [0..30]:1\n\n";
  EXPECT_EQ(out.substr(0, head.size()), head) << out;
}

// Under Wine no Ctrl-Break can be sent (GenerateConsoleCtrlEvent fails there) and no window
// closed, but Ctrl-C can be typed and a crash made: either way the keyboard's mode comes back.
TEST(WindowsEdition, CtrlCAndACrashGiveTheKeyboardsModeBack) {
  const struct { std::string way, typed, status; } cases[] = {{"key", "\x03", "00000082"}, {"crash", "", "C0000005"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    std::vector<std::string> argv = e2e::command("console_ways_out");
    argv.insert(argv.end(), {c.way, "Partbench"});
    e2e::PtySession s(argv, {{"LANGUAGE", "hu"}});
    if (!c.typed.empty()) {
      ASSERT_TRUE(s.wait_for_text("N [1..16]:", kPatience)) << s.screen_text();
      s.send(c.typed);
    }
    const auto end = s.wait_exit(kPatience);
    ASSERT_TRUE(end.exited) << s.screen_text();
    EXPECT_EQ(end.status, 0) << s.screen_text();
    EXPECT_NE(s.screen_text().find("status " + c.status + ", the keyboard's mode given back"), std::string::npos)
        << s.screen_text();
  }
}

// The shell's redirection is the handle Wine gives least of: the file's id, but no volume.
TEST(WindowsEdition, AListerRefusesTheFileThatTheShellMadeItsStandardOutput) {
  testing_support::ScratchFolder folder("windows_own_output");
  folder.write("x.page", "page\f\r\n");
  e2e::PipedRun run;
  run.argv = {"/bin/sh", "-c", "exec \"$@\" >> x.page", "sh"};
  for (const std::string& part : e2e::command("Leafview")) run.argv.push_back(part);
  run.argv.push_back("x.page");
  run.folder = folder.path();
  run.timeout = kPatience;
  const e2e::PipedResult refused = e2e::run_piped(run);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "Leafview: x.page is its own standard output; usage: Leafview [FILE]\n");
  EXPECT_EQ(folder.read("x.page"), "page\f\r\n") << "nothing written";
}

}  // namespace
