// Every program's main path on a real terminal, in Hungarian and in English, from the data
// file that the in-process and browser tests play too (main_paths.txt beside this file), so
// every edition is held to the same screens.
#include <gtest/gtest.h>

#include <string>

#include "pty_session.h"
#include "support/main_paths.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

using testing_support::Played;
using testing_support::ScreenRows;

ScreenRows rows_of(const e2e::PtySession& s) {
  ScreenRows rows;
  for (int y = 1; y <= 25; ++y) rows.push_back(s.row(y));
  return rows;
}

// The screen as its file expects it, once the terminal has shown it all; rewritten from what
// is shown after a moment when the screens are being updated.
void expect_screen(e2e::PtySession& s, const std::string& file) {
  if (testing_support::updating_screens()) {
    s.pump(500ms);
  } else {
    s.wait_for([&] { return testing_support::screen_failure(file, rows_of(s)).empty(); }, 20s);
  }
  EXPECT_EQ(testing_support::screen_failure(file, rows_of(s)), "");
}

class MainPathOnATerminal : public ::testing::TestWithParam<Played> {};

TEST_P(MainPathOnATerminal, ShowsTheScreensOfTheDataFile) {
  testing_support::ScratchFolder folder("main_path_e2e");
  folder.add_sample();
  const Played& played = GetParam();
  e2e::PtySession s({e2e::program(played.path.program)}, {{"LANGUAGE", played.language}}, folder.path());
  for (const auto& hungarian : played.path.steps) {
    const auto step = played.step(hungarian);
    SCOPED_TRACE(step.kind + " " + std::to_string(step.row) + " \"" + step.text + "\"");
    if (step.kind == "send") {
      s.send(step.text);
    } else if (step.kind == "wait") {
      ASSERT_TRUE(s.wait_for([&] { return s.row(step.row).find(step.text) != std::string::npos; }, 60s))
          << s.screen_text();
    } else if (step.kind == "screen") {
      expect_screen(s, testing_support::screen_file(step.text, played.language));
    } else if (step.kind == "pause") {
      s.pump(std::chrono::milliseconds(step.status));
    } else {
      const auto end = s.wait_exit(20s);
      ASSERT_TRUE(end.exited) << s.screen_text();
      EXPECT_EQ(end.status, step.status) << s.screen_text();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachProgram, MainPathOnATerminal,
                         ::testing::ValuesIn(testing_support::in_both_languages(testing_support::read_main_paths())),
                         [](const ::testing::TestParamInfo<Played>& played) {
                           return played.param.path.program + "_" + played.param.language;
                         });

}  // namespace
