// Every program's main path on a real terminal, in Hungarian and in English, from the data
// file that the browser tests play too (main_paths.txt beside this file), so both editions
// are held to the same screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "pty_session.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;

namespace {

struct Step {
  std::string kind;
  int row = 0;
  std::string text;
  int status = 0;  // or the milliseconds of a pause
  // What the English screen shows, or the English keys; empty where it is the same.
  std::optional<std::string> english;
};

struct MainPath {
  std::string program;
  std::vector<Step> steps;
};

std::string unescaped(const std::string& quoted) {
  std::string out;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] != '\\') {
      out += quoted[i];
      continue;
    }
    const char e = quoted[++i];
    if (e == 'x') {
      out += static_cast<char>(std::stoi(quoted.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += e == 'r' ? '\r' : e == 'n' ? '\n' : e == 'e' ? '\x1b' : e;
    }
  }
  return out;
}

// "KIND [ROW] "TEXT"": the quoted text runs to the line's end (GCC 12's <regex> trips the
// sanitizer build's warnings, so the line is taken apart by hand).
std::optional<Step> quoted_step(const std::string& line) {
  const std::size_t blank = line.find(' ');
  const std::string kind = line.substr(0, blank);
  if (blank == std::string::npos || (kind != "send" && kind != "wait" && kind != "row" && kind != "start")) return {};
  std::size_t at = blank + 1;
  int row = 0;
  if (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) {
    const std::size_t end = line.find(' ', at);
    if (end == std::string::npos) return {};
    row = std::stoi(line.substr(at, end - at));
    at = end + 1;
  }
  const std::string quoted = line.substr(at);
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return {};
  return Step{kind, row, unescaped(quoted), 0, {}};
}

std::vector<MainPath> read_main_paths() {
  const auto file = std::filesystem::path(__FILE__).parent_path() / "main_paths.txt";
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<MainPath> paths;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.starts_with("program ")) {
      paths.push_back({line.substr(8), {}});
    } else if (line.starts_with("status ") || line.starts_with("pause ")) {
      const std::size_t blank = line.find(' ');
      paths.back().steps.push_back({line.substr(0, blank), 0, {}, std::stoi(line.substr(blank + 1)), {}});
    } else if (line.starts_with("en \"") && !paths.back().steps.empty() && !paths.back().steps.back().text.empty()) {
      paths.back().steps.back().english = unescaped(line.substr(3));
    } else if (const auto step = quoted_step(line)) {
      paths.back().steps.push_back(*step);
    } else {
      throw std::runtime_error("unknown step: " + line);
    }
  }
  return paths;
}

// One main path in one language.
struct Played {
  MainPath path;
  std::string language;
};

// Test names and failures show the program and the language, not the bytes of the case.
void PrintTo(const Played& played, std::ostream* out) { *out << played.path.program << " " << played.language; }

std::vector<Played> in_both_languages(const std::vector<MainPath>& paths) {
  std::vector<Played> out;
  for (const char* language : {"hu", "en"}) {
    for (const MainPath& path : paths) out.push_back({path, language});
  }
  return out;
}

// Where a table's bars and crosses stand in a row.
std::vector<std::size_t> bars(const std::string& row) {
  std::vector<std::size_t> at;
  std::size_t column = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if ((static_cast<unsigned char>(row[i]) & 0xC0) == 0x80) continue;  // the rest of a UTF-8 letter
    if (row[i] == '|' || row[i] == '+') at.push_back(column);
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
void expect_the_same_layout(const Step& step) {
  if (!step.english) return;
  if (step.text.find('|') != std::string::npos && step.text.find(" | ") != std::string::npos) {
    EXPECT_EQ(bars(*step.english), bars(step.text)) << "the bars of \"" << *step.english << "\"";
  }
  if (step.kind == "row" && step.row == 1 && !step.text.empty()) {
    const std::string title = step.english->substr(step.english->find_first_not_of(' '));
    EXPECT_EQ(columns(*step.english), columns(title) / 2 + 40) << "a title centred: \"" << *step.english << "\"";
  }
}

class MainPathOnATerminal : public ::testing::TestWithParam<Played> {};

TEST_P(MainPathOnATerminal, ShowsTheScreensOfTheDataFile) {
  testing_support::ScratchFolder folder("main_path_e2e");
  folder.add_sample();
  const bool english = GetParam().language == "en";
  e2e::PtySession s(e2e::command(GetParam().path.program), {{"LANGUAGE", GetParam().language}}, folder.path());
  for (const Step& hungarian : GetParam().path.steps) {
    Step step = hungarian;
    if (english && step.english) step.text = *step.english;
    if (english) expect_the_same_layout(hungarian);
    SCOPED_TRACE(step.kind + " " + std::to_string(step.row) + " \"" + step.text + "\"");
    if (step.kind == "send") {
      s.send(step.text);
    } else if (step.kind == "wait") {
      ASSERT_TRUE(s.wait_for([&] { return s.row(step.row).find(step.text) != std::string::npos; }, 60s))
          << s.screen_text();
    } else if (step.kind == "row") {
      EXPECT_EQ(s.row(step.row), step.text) << s.screen_text();
    } else if (step.kind == "start") {
      EXPECT_TRUE(s.row(step.row).starts_with(step.text)) << s.screen_text();
    } else if (step.kind == "pause") {
      s.pump(std::chrono::milliseconds(step.status));
    } else {
      const auto end = s.wait_exit(20s);
      ASSERT_TRUE(end.exited) << s.screen_text();
      EXPECT_EQ(end.status, step.status) << s.screen_text();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachProgram, MainPathOnATerminal, ::testing::ValuesIn(in_both_languages(read_main_paths())),
                         [](const ::testing::TestParamInfo<Played>& played) {
                           return played.param.path.program + "_" + played.param.language;
                         });

}  // namespace
