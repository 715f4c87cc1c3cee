// The terminal while a lister started by a converter runs: every way out leaves the modes the
// terminal had before the converter started, no lister is left behind, and a window that
// shrinks and grows again shows the lister's screen as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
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
