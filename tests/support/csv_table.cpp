/*
 * Reads a timing table back for comparison: csv_table cuts the bytes into lines and has split cut
 * each into cells, and without_seconds drops the seconds columns after checking them. A bad line
 * end fails the test, yet the line's cells are still returned.
 */
#include "support/csv_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testing_support {

Cells split(std::string_view line, char separator) {
  Cells cells;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(separator, start);
    std::string cell(line.substr(start, end - start));
    // For a cell of blanks the search finds nothing and this erases all of it; the next line then
    // erases from 0, which is harmless.
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

std::vector<Cells> csv_table(std::string_view bytes) {
  std::vector<Cells> table;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    EXPECT_NE(end, std::string_view::npos) << "an unfinished line: " << bytes.substr(start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    EXPECT_TRUE(line.ends_with('\r')) << line;
    if (line.ends_with('\r')) line.remove_suffix(1);
    table.push_back(split(line, ','));
    start = end + 1;
  }
  return table;
}

std::vector<Cells> without_seconds(std::vector<Cells> table) {
  if (table.empty()) return table;
  const Cells header = table.front();
  // From right to left, so that an erased column does not shift those still to be visited.
  for (std::size_t c = header.size(); c-- > 1;) {
    if (header[c] != header[c - 1] + " (s)") continue;
    for (std::size_t row = 1; row < table.size(); ++row) {
      const double shown = std::stod(table[row].at(c - 1));
      // The first term is half of the fifth decimal of the time shown, the second the relative
      // rounding of the seconds: for 12.00000 the two allow 0.000065.
      EXPECT_NEAR(std::stod(table[row].at(c)) * 1e4, shown, 0.5e-5 + 5e-6 * std::abs(shown)) << header[c];
    }
    for (Cells& cells : table) cells.erase(cells.begin() + static_cast<long>(c));
  }
  return table;
}

}  // namespace testing_support
