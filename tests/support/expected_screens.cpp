/*
 * Checks a screen shown by a program against a stored text file, and its attributes against an
 * optional colour map beside it. Both checks return an empty string on a match and otherwise the
 * file's name with the rows that differ. With UPDATE_SCREENS=1 they rewrite the stored files from
 * what was shown and report nothing. Rows are compared by UTF-8 character, so a column in the text
 * lines up with the same column in the colours.
 */
#include "support/expected_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace testing_support {

namespace {

// In an expected row this stands for a cell that may hold anything, and it survives a rewrite of
// the file.
constexpr char kMask = '~';

// The characters of a UTF-8 row, each as its bytes.
std::vector<std::string> characters(const std::string& row) {
  std::vector<std::string> out;
  for (char c : row) {
    // Bytes of the form 10xxxxxx continue a character: "é" is C3 A9, and A9 joins the C3 before
    // it.
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty()) {
      out.back() += c;
    } else {
      out.emplace_back(1, c);
    }
  }
  return out;
}

// The shorter row is padded with blanks, so trailing blanks never count as a difference. The mask
// works only on the expected side.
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
  // A row of blanks only gives npos, and npos + 1 wraps to 0, so the whole row is erased.
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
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

void rewrite_screen(const std::string& file, const ScreenRows& shown) {
  // Read before the stream below truncates the file, because the old masks are carried over.
  const ScreenRows old = read_screen(file);
  std::ofstream out(file, std::ios::trunc);
  for (std::size_t y = 0; y < shown.size(); ++y) {
    std::vector<std::string> row = characters(shown[y]);
    const std::vector<std::string> masks = y < old.size() ? characters(old[y]) : std::vector<std::string>{};
    // Keeps masks that stand beyond the end of a shorter shown row.
    if (row.size() < masks.size()) row.resize(masks.size(), " ");
    std::string text;
    for (std::size_t x = 0; x < row.size(); ++x) {
      text += x < masks.size() && masks[x] == std::string(1, kMask) ? masks[x] : row[x];
    }
    out << trimmed(text) << "\n";
  }
  if (!out.flush()) throw std::runtime_error("cannot write " + file);
}

// The legend's order matters: its first entry also stands for the cells that a row leaves out.
struct ColourMap {
  std::vector<std::pair<char, std::uint8_t>> legend;
  std::vector<std::string> rows;
};

std::optional<ColourMap> read_colours(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  ColourMap map;
  std::istringstream entries(line);
  for (std::string entry; entries >> entry;) {
    // Exactly four characters: the symbol, '=' and two hexadecimal digits, so "#=1f" maps '#' to
    // 0x1F.
    if (entry.size() != 4 || entry[1] != '=') throw std::runtime_error(file + ": a legend entry as \".=07\"");
    map.legend.emplace_back(entry[0], static_cast<std::uint8_t>(std::stoi(entry.substr(2), nullptr, 16)));
  }
  if (map.legend.empty()) throw std::runtime_error(file + ": no legend");
  while (map.rows.size() < 25 && std::getline(in, line)) map.rows.push_back(line);
  map.rows.resize(25);
  return map;
}

std::optional<std::uint8_t> attribute_of(const ColourMap& map, char symbol) {
  for (const auto& [s, attr] : map.legend) {
    if (s == symbol) return attr;
  }
  return {};
}

// The expected attribute of row y's cell x (0-based), the legend's first beyond the row.
std::optional<std::uint8_t> expected_at(const ColourMap& map, std::size_t y, std::size_t x) {
  return attribute_of(map, x < map.rows[y].size() ? map.rows[y][x] : map.legend.front().first);
}

bool colour_matches(std::optional<std::uint8_t> expected, std::uint8_t shown, bool blank) {
  if (!expected) return false;
  // A blank cell shows only its background, the high four bits: 07 and 0F match there, 07 and 17
  // do not.
  return blank ? (*expected & 0xF0) == (shown & 0xF0) : *expected == shown;
}

// Blank cells take the first legend entry of their background, so the map shows no colour of
// text that is not there.
void write_colours(const std::string& file, ColourMap map, const ScreenRows& shown, const ScreenColours& colours) {
  const std::string symbols = ".#*+o%@&=-:x";
  // Reuses a legend entry where one fits and appends a new one otherwise. There are twelve
  // symbols, so at() throws when a thirteenth entry is needed.
  auto symbol_for = [&](std::uint8_t attr, bool blank) {
    for (const auto& [s, a] : map.legend) {
      if (blank ? (a & 0xF0) == (attr & 0xF0) : a == attr) return s;
    }
    const char s = symbols.at(map.legend.size());
    map.legend.emplace_back(s, attr);
    return s;
  };
  std::vector<std::string> rows;
  for (std::size_t y = 0; y < colours.size(); ++y) {
    const std::vector<std::string> cells = characters(shown[y]);
    std::string row;
    for (std::size_t x = 0; x < colours[y].size(); ++x) {
      row += symbol_for(colours[y][x], x >= cells.size() || cells[x] == " ");
    }
    // The first symbol is cut from the row's end, since expected_at reads missing cells as that
    // symbol.
    rows.push_back(row.erase(row.find_last_not_of(map.legend.front().first) + 1));
  }
  // Written only after all rows are built, because building them can add to the legend, which is
  // the file's first line.
  std::ofstream out(file, std::ios::trunc);
  for (std::size_t i = 0; i < map.legend.size(); ++i) {
    char entry[8];
    std::snprintf(entry, sizeof entry, "%c=%02x", map.legend[i].first, map.legend[i].second);
    out << (i > 0 ? " " : "") << entry;
  }
  out << "\n";
  for (const std::string& row : rows) out << row << "\n";
  if (!out.flush()) throw std::runtime_error("cannot write " + file);
}

}  // namespace

// A missing file gives no rows at all, which never equals a shown screen with rows; an existing
// one gives exactly 25, padded with empty rows.
ScreenRows read_screen(const std::string& file) {
  std::ifstream in(file);
  if (!in) return {};
  ScreenRows rows;
  std::string line;
  while (rows.size() < 25 && std::getline(in, line)) rows.push_back(line);
  rows.resize(25);
  return rows;
}

std::string screen_file(const std::string& name, const std::string& language) {
  return std::string(TESTS_DIR) + "/screens/" + name + "." + language + ".txt";
}

std::string colours_file(const std::string& name, const std::string& language) {
  return std::string(TESTS_DIR) + "/screens/" + name + "." + language + ".colours.txt";
}

bool updating_screens() {
  const char* update = std::getenv("UPDATE_SCREENS");
  return update != nullptr && std::string(update) == "1";
}

std::string screen_failure(const std::string& file, const ScreenRows& shown) {
  if (updating_screens()) {
    rewrite_screen(file, shown);
    return {};
  }
  const ScreenRows expected = read_screen(file);
  return screen_matches(expected, shown) ? std::string() : file + "\n" + screen_difference(expected, shown);
}

// Without a colour file nothing is checked, and an update does not create one; a file holding just
// a legend line is enough for an update to fill in. Needs a shown row for each row of colours, and
// at most 25 of them.
std::string colours_failure(const std::string& file, const ScreenRows& shown, const ScreenColours& colours) {
  const std::optional<ColourMap> map = read_colours(file);
  if (!map) return {};
  if (updating_screens()) {
    write_colours(file, *map, shown, colours);
    return {};
  }
  std::ostringstream out;
  for (std::size_t y = 0; y < colours.size(); ++y) {
    const std::vector<std::string> cells = characters(shown[y]);
    for (std::size_t x = 0; x < colours[y].size(); ++x) {
      // Blankness is judged by the text shown, not by the expected screen.
      const bool blank = x >= cells.size() || cells[x] == " ";
      if (colour_matches(expected_at(*map, y, x), colours[y][x], blank)) continue;
      const auto expected = expected_at(*map, y, x);
      char what[128];
      std::snprintf(what, sizeof what, "row %zu column %zu: shown %02x, expected %02x%s\n", y + 1, x + 1, colours[y][x],
                    expected.value_or(0), expected ? "" : " (a symbol the legend lacks)");
      out << what;
      // One difference a row is enough; the rest of the row is skipped.
      break;
    }
  }
  return out.str().empty() ? std::string() : file + "\n" + out.str();
}

}  // namespace testing_support
