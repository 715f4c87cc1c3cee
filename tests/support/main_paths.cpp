/*
 * Turns the text file of main paths into programs with their steps, and pairs the paths with the
 * languages. A `program` line opens a path and the step lines after it go to the path opened last,
 * so the order of lines carries the structure. An `en` line adds no step: it gives the step before
 * it the English text that Played::step later puts in place of the Hungarian one.
 */
#include "support/main_paths.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

namespace testing_support {

namespace {

// Takes the text with its quotes and skips the first and last character. An escape other than x,
// r, n and e stands for the character itself, which covers `\"` and `\\`.
std::string unescaped(const std::string& quoted) {
  std::string out;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] != '\\') {
      out += quoted[i];
      continue;
    }
    const char e = quoted[++i];
    if (e == 'x') {
      // Two hex digits make one byte: `\x41` gives "A". The index then rests on the second digit
      // and the loop steps past it.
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
  if (blank == std::string::npos || (kind != "send" && kind != "wait")) return {};
  std::size_t at = blank + 1;
  int row = 0;
  // The row is optional: `wait 12 "sor"` gives row 12, `send "q"` leaves 0.
  if (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) {
    const std::size_t end = line.find(' ', at);
    if (end == std::string::npos) return {};
    row = std::stoi(line.substr(at, end - at));
    at = end + 1;
  }
  const std::string quoted = line.substr(at);
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return {};
  return Step{kind, row, unescaped(quoted), 0, {}};
}

}  // namespace

std::vector<MainPath> read_main_paths() {
  const std::string file = std::string(TESTS_DIR) + "/e2e/main_paths.txt";
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::vector<MainPath> paths;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.starts_with("program ")) {
      paths.push_back({line.substr(8), {}});
    } else if (line.starts_with("status ") || line.starts_with("pause ")) {
      const std::size_t blank = line.find(' ');
      paths.back().steps.push_back({line.substr(0, blank), 0, {}, std::stoi(line.substr(blank + 1)), {}});
    } else if (line.starts_with("screen ")) {
      paths.back().steps.push_back({"screen", 0, line.substr(7), 0, {}});
    } else if (line.starts_with("en \"") && !paths.back().steps.empty() && !paths.back().steps.back().text.empty()) {
      // After a step with empty text an `en` line does not get here: quoted_step refuses its kind
      // and the reader throws.
      paths.back().steps.back().english = unescaped(line.substr(3));
    } else if (const auto step = quoted_step(line)) {
      paths.back().steps.push_back(*step);
    } else {
      throw std::runtime_error("unknown step: " + line);
    }
  }
  return paths;
}

Step Played::step(const Step& hungarian) const {
  Step step = hungarian;
  if (language == "en" && step.english) step.text = *step.english;
  return step;
}

void PrintTo(const Played& played, std::ostream* out) { *out << played.path.program << " " << played.language; }

std::vector<Played> in_both_languages(const std::vector<MainPath>& paths) {
  std::vector<Played> out;
  // All paths in Hungarian come first, then all in English.
  for (const char* language : {"hu", "en"}) {
    for (const MainPath& path : paths) out.push_back({path, language});
  }
  return out;
}

}  // namespace testing_support
