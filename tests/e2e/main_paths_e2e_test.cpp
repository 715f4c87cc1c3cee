// Every program's main path on a real terminal, in Hungarian and in English, from the data
// file that the in-process and browser tests play too (main_paths.txt beside this file), so
// every edition is held to the same screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pty_session.h"
#include "support/expected_screens.h"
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

// The console's colour numbers from the terminal's palette: the ANSI order swaps blue and red,
// cyan and yellow, and the default colours are the console's normal ones.
std::uint8_t console_colour(int index, bool is_default, int normal) {
  constexpr int kConsole[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<std::uint8_t>(is_default || index < 0 ? normal : kConsole[index & 7] | (index & 8));
}

testing_support::ScreenColours colours_of(const e2e::PtySession& s) {
  testing_support::ScreenColours colours(25);
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      const auto cell = s.cell(x, y);
      const int attribute =
          console_colour(cell.bg_index, cell.bg_default, 0) << 4 | console_colour(cell.fg_index, cell.fg_default, 7);
      colours[y - 1].push_back(static_cast<std::uint8_t>(attribute));
    }
  }
  return colours;
}

// What differs from the screen's files, empty when nothing does.
std::string failure(const e2e::PtySession& s, const std::string& name, const std::string& language) {
  const ScreenRows shown = rows_of(s);
  return testing_support::screen_failure(testing_support::screen_file(name, language), shown) +
         testing_support::colours_failure(testing_support::colours_file(name, language), shown, colours_of(s));
}

// The screen as its file expects it, once the terminal has shown it all; rewritten from what
// is shown after a moment when the screens are being updated.
void expect_screen(e2e::PtySession& s, const std::string& name, const std::string& language) {
  if (testing_support::updating_screens()) {
    s.pump(500ms);
  } else {
    s.wait_for([&] { return failure(s, name, language).empty(); }, 20s);
  }
  EXPECT_EQ(failure(s, name, language), "");
}

class MainPathOnATerminal : public ::testing::TestWithParam<Played> {};

TEST_P(MainPathOnATerminal, ShowsTheScreensOfTheDataFile) {
  testing_support::ScratchFolder folder("main_path_e2e");
  folder.add_sample();
  const Played& played = GetParam();
  e2e::PtySession s(e2e::command(played.path.program), {{"LANGUAGE", played.language}}, folder.path());
  for (const auto& hungarian : played.path.steps) {
    const auto step = played.step(hungarian);
    SCOPED_TRACE(step.kind + " " + std::to_string(step.row) + " \"" + step.text + "\"");
    if (step.kind == "send") {
      s.send(step.text);
    } else if (step.kind == "wait") {
      ASSERT_TRUE(s.wait_for([&] { return s.row(step.row).find(step.text) != std::string::npos; }, 60s))
          << s.screen_text();
    } else if (step.kind == "screen") {
      expect_screen(s, step.text, played.language);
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
