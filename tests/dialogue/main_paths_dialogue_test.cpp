// Every program's main path in process, on the test console and a controlled clock, from the
// data file the terminal and browser tests play too (tests/e2e/main_paths.txt); and the
// expected screens themselves: each one used, and the English ones in the Hungarian layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "all_programs.h"
#include "platform/cp852.h"
#include "platform/language.h"
#include "support/expected_screens.h"
#include "support/main_paths.h"
#include "support/program_run.h"
#include "testing/controlled_clock.h"

namespace {

using testing_support::Played;
using testing_support::ScreenColours;
using testing_support::ScreenRows;

// The body of the program of that name.
platform::ProgramBody body_of(std::string_view name) {
  const auto found = std::find_if(testing_support::kAllPrograms.begin(), testing_support::kAllPrograms.end(),
                                  [name](const platform::Program* program) { return program->name == name; });
  if (found == testing_support::kAllPrograms.end()) throw std::invalid_argument("no program " + std::string(name));
  return (*found)->body;
}

// A started lister runs on the same console and folder, as it does in the terminal.
class InProcessLauncher final : public platform::Launcher {
 public:
  explicit InProcessLauncher(testing_support::ProgramRunner& runner) : runner_(runner) {}
  bool run_and_wait(std::string_view program, const std::vector<std::string>& arguments) override {
    platform::Machine lister{runner_.console, runner_.clock, runner_.random, arguments, runner_.folder, *this};
    body_of(platform::executable_name(program))(lister);
    return true;
  }

 private:
  testing_support::ProgramRunner& runner_;
};

// The rows as a console shows them: control bytes as their symbols.
ScreenRows rows_of(const platform::Screen& screen) {
  ScreenRows rows;
  for (int y = 1; y <= platform::Screen::kRows; ++y) {
    std::string row;
    for (int x = 1; x <= platform::Screen::kCols; ++x) {
      row += platform::utf8_form(platform::cp852_glyph(screen.cell(x, y).ch)).view();
    }
    rows.push_back(row.erase(row.find_last_not_of(' ') + 1));
  }
  return rows;
}

ScreenColours colours_of(const platform::Screen& screen) {
  ScreenColours colours(platform::Screen::kRows);
  for (int y = 1; y <= platform::Screen::kRows; ++y) {
    for (int x = 1; x <= platform::Screen::kCols; ++x) {
      colours[y - 1].push_back(
          static_cast<std::uint8_t>(screen.cell(x, y).attr & 0x7F));  // a terminal shows no blinking
    }
  }
  return colours;
}

// The keys of the whole path: in process they are typed ahead, and each step sees the screen
// of the key wait that its keys have reached. A wait has nothing to wait for: the screen of a
// key wait is whole.
std::string typed_keys(const Played& played) {
  std::string keys;
  for (const auto& step : played.path.steps) {
    if (step.kind == "send") keys += played.step(step).text;
  }
  return keys;
}

std::string sample() {
  std::ifstream in(std::string(SAMPLES_DIR) + "/Proba", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The run of a path: the screen at each key wait, and the status. Ctrl-C ends it as the
// terminal's signal does, with status 130.
struct PathRun {
  std::vector<platform::Screen> key_waits;
  platform::Screen last;
  int status = -1;

  const platform::Screen& after(std::size_t keys) const { return keys < key_waits.size() ? key_waits[keys] : last; }
};

PathRun run_path(const Played& played) {
  test_doubles::MemoryFolder folder;
  folder.files["Proba"] = sample();
  test_doubles::ControlledClock clock(0, 1);
  testing_support::RunOptions options;
  options.typed = typed_keys(played);
  options.folder = &folder;
  options.clock = &clock;
  testing_support::ProgramRunner runner(options);
  PathRun run;
  runner.backend.on_key_wait = [&] {
    const std::size_t next = run.key_waits.size();
    run.key_waits.push_back(runner.console.screen());
    if (next < options.typed.size() && options.typed[next] == '\x03') throw test_doubles::ProgramEnded{130};
  };
  InProcessLauncher launcher(runner);
  platform::Machine machine{runner.console, runner.clock, runner.random, {}, runner.folder, launcher};
  platform::use_language(played.language);
  run.status = runner.run([&](platform::Machine&) { return body_of(played.path.program)(machine); });
  run.last = runner.console.screen();
  platform::use_language(platform::kOwnLanguage);
  return run;
}

class MainPathInProcess : public ::testing::TestWithParam<Played> {};

TEST_P(MainPathInProcess, ShowsTheScreensOfTheDataFile) {
  const Played& played = GetParam();
  const PathRun run = run_path(played);
  std::size_t keys = 0;
  for (const auto& hungarian : played.path.steps) {
    const auto step = played.step(hungarian);
    SCOPED_TRACE(step.kind + " " + std::to_string(step.row) + " \"" + step.text + "\"");
    const platform::Screen& screen = run.after(keys);
    if (step.kind == "send") {
      keys += step.text.size();
    } else if (step.kind == "screen") {
      const ScreenRows shown = rows_of(screen);
      EXPECT_EQ(testing_support::screen_failure(testing_support::screen_file(step.text, played.language), shown), "");
      EXPECT_EQ(testing_support::colours_failure(testing_support::colours_file(step.text, played.language), shown,
                                                 colours_of(screen)),
                "");
    } else if (step.kind == "status") {
      EXPECT_EQ(run.status, step.status);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachProgram, MainPathInProcess,
                         ::testing::ValuesIn(testing_support::in_both_languages(testing_support::read_main_paths())),
                         [](const ::testing::TestParamInfo<Played>& played) {
                           return played.param.path.program + "_" + played.param.language;
                         });

std::set<std::string> named_screens() {
  std::set<std::string> names;
  for (const auto& path : testing_support::read_main_paths()) {
    for (const auto& step : path.steps) {
      if (step.kind != "screen") continue;
      for (const char* language : {"hu", "en"}) names.insert(testing_support::screen_file(step.text, language));
    }
  }
  return names;
}

TEST(ExpectedScreens, EachFileIsNamedByAStepAndEachStepHasItsFiles) {
  const std::set<std::string> named = named_screens();
  const std::filesystem::path folder = std::filesystem::path(testing_support::screen_file("x", "hu")).parent_path();
  std::set<std::string> present;
  std::set<std::string> colours;  // where colours matter; named by a screen with its name
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = entry.path().string();
    (file.ends_with(".colours.txt") ? colours : present).insert(file);
  }
  for (const std::string& file : colours) {
    const std::string screen = file.substr(0, file.size() - std::string(".colours.txt").size()) + ".txt";
    EXPECT_TRUE(named.contains(screen)) << file << " colours no screen a main path names";
  }
  std::vector<std::string> unused;
  std::set_difference(present.begin(), present.end(), named.begin(), named.end(), std::back_inserter(unused));
  EXPECT_EQ(unused, std::vector<std::string>{}) << "screen files that no main path names";
  std::vector<std::string> missing;
  std::set_difference(named.begin(), named.end(), present.begin(), present.end(), std::back_inserter(missing));
  EXPECT_EQ(missing, std::vector<std::string>{}) << "screens a main path names without a file";
}

// Where a row's bars and crosses stand, in characters.
std::vector<std::size_t> bars(const std::string& row) {
  std::vector<std::size_t> at;
  std::size_t column = 0;
  for (char c : row) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // the rest of a UTF-8 letter
    if (c == '|' || c == '+') at.push_back(column);
    ++column;
  }
  return at;
}

std::size_t columns(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The English screens keep the Hungarian layout: a table row's bars where the Hungarian ones
// are, and a title centred by the programs' rule (right-aligned in a field of half its
// length plus 40).
TEST(ExpectedScreens, EnglishScreensKeepTheHungarianLayout) {
  for (const std::string& hungarian_file : named_screens()) {
    if (!hungarian_file.ends_with(".hu.txt")) continue;
    const std::string english_file = hungarian_file.substr(0, hungarian_file.size() - 7) + ".en.txt";
    SCOPED_TRACE(english_file);
    const ScreenRows hungarian = testing_support::read_screen(hungarian_file);
    const ScreenRows english = testing_support::read_screen(english_file);
    ASSERT_EQ(english.size(), hungarian.size());
    for (std::size_t y = 0; y < hungarian.size(); ++y) {
      if (hungarian[y].find(" | ") != std::string::npos) {
        EXPECT_EQ(bars(english[y]), bars(hungarian[y])) << "the bars of \"" << english[y] << "\"";
      }
    }
    if (hungarian[0].starts_with("          ")) {  // a title, not a listing's row
      const std::string title = english[0].substr(english[0].find_first_not_of(' '));
      EXPECT_EQ(columns(english[0]), columns(title) / 2 + 40) << "a title centred: \"" << english[0] << "\"";
    }
  }
}

}  // namespace
