#include "support/main_paths.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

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
  if (blank == std::string::npos || (kind != "send" && kind != "wait")) return {};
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

// The characters of a UTF-8 row, each as its bytes.
std::vector<std::string> characters(const std::string& row) {
  std::vector<std::string> out;
  for (char c : row) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty()) {
      out.back() += c;
    } else {
      out.emplace_back(1, c);
    }
  }
  return out;
}

bool row_matches(const std::string& expected, const std::string& shown) {
  std::vector<std::string> want = characters(expected);
  std::vector<std::string> got = characters(shown);
  const std::size_t width = std::max(want.size(), got.size());
  want.resize(width, " ");
  got.resize(width, " ");
  for (std::size_t i = 0; i < width; ++i) {
    if (want[i] != got[i] && want[i] != std::string(1, kMask)) return false;
  }
  return true;
}

std::string trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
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
  for (const char* language : {"hu", "en"}) {
    for (const MainPath& path : paths) out.push_back({path, language});
  }
  return out;
}

std::string screen_file(const std::string& name, const std::string& language) {
  return std::string(TESTS_DIR) + "/screens/" + name + "." + language + ".txt";
}

ScreenRows read_screen(const std::string& file) {
  std::ifstream in(file);
  if (!in) return {};
  ScreenRows rows;
  std::string line;
  while (rows.size() < 25 && std::getline(in, line)) rows.push_back(line);
  rows.resize(25);
  return rows;
}

bool screen_matches(const ScreenRows& expected, const ScreenRows& shown) {
  if (expected.size() != shown.size()) return false;
  for (std::size_t y = 0; y < expected.size(); ++y) {
    if (!row_matches(expected[y], shown[y])) return false;
  }
  return true;
}

std::string screen_difference(const ScreenRows& expected, const ScreenRows& shown) {
  if (expected.empty()) return "no expected screen (UPDATE_SCREENS=1 writes it)\n";
  std::ostringstream out;
  for (std::size_t y = 0; y < expected.size() && y < shown.size(); ++y) {
    if (row_matches(expected[y], shown[y])) continue;
    out << "row " << y + 1 << " expected \"" << expected[y] << "\"\n";
    out << "row " << y + 1 << "    shown \"" << shown[y] << "\"\n";
  }
  return out.str();
}

bool updating_screens() {
  const char* update = std::getenv("UPDATE_SCREENS");
  return update != nullptr && std::string(update) == "1";
}

void rewrite_screen(const std::string& file, const ScreenRows& shown) {
  const ScreenRows old = read_screen(file);
  std::ofstream out(file, std::ios::trunc);
  for (std::size_t y = 0; y < shown.size(); ++y) {
    std::vector<std::string> row = characters(shown[y]);
    const std::vector<std::string> masks = y < old.size() ? characters(old[y]) : std::vector<std::string>{};
    if (row.size() < masks.size()) row.resize(masks.size(), " ");
    std::string text;
    for (std::size_t x = 0; x < row.size(); ++x) {
      text += x < masks.size() && masks[x] == std::string(1, kMask) ? masks[x] : row[x];
    }
    out << trimmed(text) << "\n";
  }
  if (!out.flush()) throw std::runtime_error("cannot write " + file);
}

std::string screen_failure(const std::string& file, const ScreenRows& shown) {
  if (updating_screens()) {
    rewrite_screen(file, shown);
    return {};
  }
  const ScreenRows expected = read_screen(file);
  return screen_matches(expected, shown) ? std::string() : file + "\n" + screen_difference(expected, shown);
}

}  // namespace testing_support
