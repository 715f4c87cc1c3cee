#pragma once
// The programs' main paths (tests/e2e/main_paths.txt), as every harness that plays them reads
// them.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct Step {
  std::string kind;
  int row = 0;
  std::string text;  // the keys, the row's text, or the screen's name
  int status = 0;    // or the milliseconds of a pause
  // What the English screen shows, or the English keys; empty where it is the same.
  std::optional<std::string> english;
};

struct MainPath {
  std::string program;
  std::vector<Step> steps;
};

std::vector<MainPath> read_main_paths();

// One main path in one language.
struct Played {
  MainPath path;
  std::string language;
  // The step in the language played: its English text where it has one.
  Step step(const Step& hungarian) const;
};

// Test names and failures show the program and the language, not the bytes of the case.
void PrintTo(const Played& played, std::ostream* out);
std::vector<Played> in_both_languages(const std::vector<MainPath>& paths);

}  // namespace testing_support
