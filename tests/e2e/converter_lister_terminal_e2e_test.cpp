// The terminal while a lister started by a converter runs: every way out leaves the modes the
// terminal had before the converter started, no lister is left behind, and a window that
// shrinks and grows again shows the lister's screen as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "pty_session.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

constexpr auto kPatience = 20s;

struct Pair {
  const char* converter;
  std::string keys;  // the input's name and the key waits up to the lister's own wait
  std::string lister_shows;
};

const Pair kPairs[] = {
    {"Runpack", "be\rxxx", "Listázás-mód (K[ódolt]/N[ormál]):"},
    {"Leafmake", "be\rxx", "\"be.page\"-listázás -- 1"},
};

struct WayOut {
  const char* what;
  std::string key;  // typed; empty: the signal sent to the terminal's process group
  int signal;
  bool converter_alone = false;  // the signal sent to the converter only, as `kill` does
};

const WayOut kWaysOut[] = {
    {"Ctrl-C", "\x03", SIGINT},
    {"Ctrl-\\", "\x1c", SIGQUIT},
    {"SIGTERM", "", SIGTERM},
    {"SIGHUP", "", SIGHUP},
    {"a crash", "", SIGSEGV},
    {"SIGTERM to the converter alone", "", SIGTERM, true},
    {"SIGINT to the converter alone", "", SIGINT, true},
};

class ListerOfAConverter : public ::testing::Test {
 protected:
  void SetUp() override {
    rlimit none{0, 0};  // some of the signals dump a core by default
    setrlimit(RLIMIT_CORE, &none);
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "Sor " + std::to_string(i) + ".\r\n";
    scratch_.write("be", text);
  }

  // The converter on a terminal, its lister started and waiting; the lister's pid.
  pid_t start(e2e::PtySession& s, const Pair& pair) const {
    s.send(pair.keys);
    EXPECT_TRUE(s.wait_for_text(pair.lister_shows, kPatience)) << s.screen_text();
    const std::vector<pid_t> children = e2e::children(s.pid());
    EXPECT_EQ(children.size(), 1u) << "the lister runs";
    return children.empty() ? -1 : children.front();
  }

  static bool gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

  testing_support::ScratchFolder scratch_{"converter_lister"};
  const std::string& dir_ = scratch_.path();
};

TEST_F(ListerOfAConverter, EveryWayOutGivesTheTerminalBackAndLeavesNoLister) {
  for (const Pair& pair : kPairs) {
    for (const WayOut& way : kWaysOut) {
      SCOPED_TRACE(std::string(pair.converter) + ", " + way.what);
      e2e::PtySession s({e2e::program(pair.converter)}, {}, dir_);
      const pid_t lister = start(s, pair);
      ASSERT_GT(lister, 0);
      ASSERT_FALSE(e2e::same_modes(s.termios_now(), s.termios_at_start())) << "the lister runs in raw mode";
      if (way.key.empty()) {
        kill(way.converter_alone ? s.pid() : -s.pid(), way.signal);
      } else {
        s.send(way.key);
      }
      const auto end = s.wait_exit(kPatience);
      ASSERT_TRUE(end.exited);
      EXPECT_TRUE(end.signal == way.signal || end.status == 128 + way.signal)
          << "status " << end.status << ", signal " << end.signal;
      // The modes once both have ended: a lister still at its way out may set them after the
      // converter's last word.
      EXPECT_TRUE(s.wait_for([&] { return gone(lister); }, kPatience)) << "the lister ended too";
      s.drain();
      const termios now = s.termios_now(), before = s.termios_at_start();
      EXPECT_TRUE(e2e::same_modes(now, before)) << std::hex << "lflag " << now.c_lflag << " for " << before.c_lflag
                                                << ", iflag " << now.c_iflag << " for " << before.c_iflag;
      EXPECT_EQ(s.cursor_col(), 1) << "the line ended on the way out\n"
                                   << s.screen_text() << "\nraw tail: "
                                   << s.raw_output().substr(s.raw_output().size() > 300 ? s.raw_output().size() - 300
                                                                                        : 0);
    }
  }
}

TEST_F(ListerOfAConverter, ShrinkingAndGrowingTheWindowRepaintsTheListersScreen) {
  for (const Pair& pair : kPairs) {
    SCOPED_TRACE(pair.converter);
    e2e::PtySession s({e2e::program(pair.converter)}, {}, dir_);
    start(s, pair);
    s.pump(200ms);
    const std::vector<std::string> before = s.rows();
    s.resize(20, 60);
    ASSERT_TRUE(s.wait_for_text("Az ablak mérete 60x20", kPatience)) << s.screen_text();
    s.resize(25, 80);
    EXPECT_TRUE(s.wait_for([&] { return s.rows() == before; }, kPatience)) << s.screen_text();
    s.send("n ");  // the mode, or the page wait
    EXPECT_TRUE(s.wait_for_text("-listázás -- ", kPatience)) << "the lister goes on\n" << s.screen_text();
  }
}

// Ended, or ended and not yet reaped by whoever took it over.
bool ended(pid_t pid) {
  if (kill(pid, 0) != 0) return errno == ESRCH;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto name_end = line.rfind(')');
  return name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] == 'Z';
}

// The converter as a shell runs a job, so that a stop of the lister alone really stops it and
// a converter killed is no session leader, whose end would hang the lister up anyway.
class ConverterAsAJob : public ListerOfAConverter {
 protected:
  struct Job {
    pid_t converter = -1;
    pid_t lister = -1;
  };
  Job start_job(e2e::PtySession& s, const Pair& pair) const {
    s.send(pair.keys);
    Job job;
    EXPECT_TRUE(s.wait_for_text(pair.lister_shows, kPatience)) << s.screen_text();
    const std::vector<pid_t> converter = e2e::children(s.pid());
    if (converter.size() != 1) return job;
    job.converter = converter.front();
    const std::vector<pid_t> lister = e2e::children(job.converter);
    if (lister.size() == 1) job.lister = lister.front();
    return job;
  }
};

// The converter's wait ends, it has the terminal in its own modes again, and a key ends it.
TEST_F(ConverterAsAJob, AListerStoppedOrKilledAloneEndsTheConvertersWait) {
  for (const Pair& pair : kPairs) {
    for (const int signal : {SIGTSTP, SIGSTOP, SIGKILL}) {
      SCOPED_TRACE(std::string(pair.converter) + ", " + strsignal(signal));
      e2e::PtySession s({e2e::program("job_shell"), e2e::program(pair.converter)}, {}, dir_);
      const Job job = start_job(s, pair);
      ASSERT_GT(job.lister, 0);
      kill(job.lister, signal);
      ASSERT_TRUE(s.wait_for([&] { return gone(job.lister); }, kPatience)) << "the converter ended and reaped it";
      EXPECT_FALSE(e2e::stopped(job.converter));
      ASSERT_TRUE(s.wait_for([&] { return !e2e::same_modes(s.termios_now(), s.termios_at_start()); }, kPatience))
          << "the converter's raw mode";
      s.send("x");
      const auto end = s.wait_exit(kPatience);
      ASSERT_TRUE(end.exited);
      EXPECT_EQ(end.status, 0);
      EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
      EXPECT_EQ(s.cursor_col(), 1);
    }
  }
}

// A stop of the whole job, as a shell's Ctrl-Z or `kill -STOP -PGID` makes, is no stop of the
// lister alone: both go on together and the lister still lists.
TEST_F(ConverterAsAJob, AJobStoppedAndContinuedKeepsItsLister) {
  for (const Pair& pair : kPairs) {
    for (const int signal : {SIGTSTP, SIGSTOP}) {
      SCOPED_TRACE(std::string(pair.converter) + ", " + strsignal(signal));
      e2e::PtySession s({e2e::program("job_shell"), e2e::program(pair.converter)}, {}, dir_);
      const Job job = start_job(s, pair);
      ASSERT_GT(job.lister, 0);
      kill(-job.converter, signal);
      ASSERT_TRUE(s.wait_for([&] { return e2e::stopped(job.lister) && e2e::stopped(job.converter); }, kPatience));
      kill(-job.converter, SIGCONT);
      s.pump(300ms);
      ASSERT_FALSE(gone(job.lister)) << "the lister goes on";
      s.send("n ");  // the mode, or the page wait
      EXPECT_TRUE(s.wait_for_text("-listázás -- ", kPatience)) << s.screen_text();
      EXPECT_EQ(e2e::children(job.converter), std::vector<pid_t>{job.lister});
    }
  }
}

// Even SIGKILL, which the converter cannot pass on: the system ends the lister, which gives the
// terminal its modes back.
TEST_F(ConverterAsAJob, AConverterKilledTakesItsListerWithIt) {
  for (const Pair& pair : kPairs) {
    SCOPED_TRACE(pair.converter);
    e2e::PtySession s({e2e::program("job_shell"), "--stay", e2e::program(pair.converter)}, {}, dir_);
    const Job job = start_job(s, pair);
    ASSERT_GT(job.lister, 0);
    kill(job.converter, SIGKILL);
    EXPECT_TRUE(s.wait_for([&] { return ended(job.lister); }, kPatience)) << "the lister ended with it";
    EXPECT_TRUE(s.wait_for([&] { return e2e::same_modes(s.termios_now(), s.termios_at_start()); }, kPatience));
  }
}

// Neither next to the converter nor on the path: the converter says so and ends with status 1,
// its output written whole.
TEST_F(ListerOfAConverter, AListerThatCannotBeStartedIsToldAndTheStatusSaysIt) {
  fs::create_directory(dir_ + "/bin");
  fs::create_directory(dir_ + "/empty");
  for (const Pair& pair : kPairs) {
    SCOPED_TRACE(pair.converter);
    const std::string alone = dir_ + "/bin/" + pair.converter;
    fs::copy_file(e2e::program(pair.converter), alone);
    e2e::PtySession s({alone}, {{"PATH", dir_ + "/empty"}}, dir_);
    const std::string lister = pair.converter == std::string("Runpack") ? "Runview" : "Leafview";
    s.send(pair.keys);
    ASSERT_TRUE(s.wait_for_text("A " + lister + " program nem indítható el.", kPatience)) << s.screen_text();
    s.send("x");
    const auto end = s.wait_exit(kPatience);
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.status, 1);
    EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
  }
  EXPECT_EQ(scratch_.read("be.fhk"), std::string(1, '\0') + scratch_.read("be")) << "no runs in the text";
  EXPECT_TRUE(scratch_.read("be.page").starts_with("Sor 1.\r\n")) << scratch_.read("be.page");
}

// An error stop of the converter on a terminal: the number is the status, the modes are back.
TEST_F(ListerOfAConverter, AConvertersErrorStopGivesTheTerminalBack) {
  fs::create_directory(dir_ + "/be.fhk");
  e2e::PtySession s({e2e::program("Runpack")}, {}, dir_);
  s.send("be\r");
  const auto end = s.wait_exit(kPatience);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.status, 5);
  EXPECT_NE(s.screen_text().find("Runtime error 5 at $"), std::string::npos) << s.screen_text();
  EXPECT_TRUE(e2e::same_modes(s.termios_now(), s.termios_at_start()));
  EXPECT_EQ(s.cursor_col(), 1);
}

}  // namespace
