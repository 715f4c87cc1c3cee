/*
 * Reads a timing table back from its text in two passes. records() first splits the whole text
 * into rows of cells, undoing the quoting, and read_csv_table() then finds the time columns in the
 * header and converts the rows below it. The first problem met ends the reading, and refused()
 * returns a fresh table, so no half-read forms reach the caller.
 */
#include "tables/csv_table.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tables/csv_file.h"

namespace tables {
namespace {

using Cells = std::vector<std::string>;

struct Records {
  std::vector<Cells> rows{};
  int unclosed_row = 0;  // where a quoted cell begins that never ends
};

// The text's rows of cells, as csv_field() quotes them; a line ends in CR LF, LF or CR, as a
// text file may end its lines, and byte 26 ends the file.
Records records(std::string_view text) {
  // Without a byte 26, find() gives npos and substr() keeps the whole text.
  text = text.substr(0, text.find('\x1a'));
  if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);  // a spreadsheet's mark of UTF-8
  Records out;
  Cells row;
  std::string cell;
  bool quoted = false;
  // Tells at the end whether a last row without a line end is still waiting to be stored.
  bool in_row = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    in_row = true;
    if (quoted) {
      if (c != '"') {
        // Commas and line ends are plain data between quotes, so one row may span several lines of
        // text.
        cell += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(std::move(cell));
      cell.clear();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      row.push_back(std::move(cell));
      cell.clear();
      out.rows.push_back(std::move(row));
      row.clear();
      in_row = false;
    } else {
      cell += c;
    }
  }
  // Counted before the unfinished row is added: with two rows complete, the open quote belongs to
  // row 3.
  if (quoted) out.unclosed_row = static_cast<int>(out.rows.size()) + 1;
  if (in_row) {
    row.push_back(std::move(cell));
    out.rows.push_back(std::move(row));
  }
  // Empty lines at the end are no rows.
  while (!out.rows.empty() && out.rows.back() == Cells{""}) out.rows.pop_back();
  return out;
}

// from_chars() takes no leading blank or plus sign and reports overflow; the test on `stop`
// refuses a tail, as in "12a".
bool whole_number(const std::string& cell) {
  std::int64_t value = 0;
  const char* end = cell.data() + cell.size();
  const auto [stop, error] = std::from_chars(cell.data(), end, value);
  return !cell.empty() && error == std::errc{} && stop == end;
}

// A time as significant_text() writes it: a number, never below zero.
bool seconds(const std::string& cell, double& value) {
  // strtod() alone would also take leading blanks, signs, "inf" and "nan", so the first character
  // is checked before it.
  if (cell.empty() || !(std::isdigit(static_cast<unsigned char>(cell[0])) || cell[0] == '.')) return false;
  char* stop = nullptr;
  value = std::strtod(cell.c_str(), &stop);
  // A number too large, such as 1e999, comes back infinite and is refused here.
  return stop == cell.c_str() + cell.size() && std::isfinite(value);
}

CsvTable refused(CsvProblem problem, int row) {
  CsvTable table;
  table.problem = problem;
  table.problem_row = row;
  return table;
}

}  // namespace

CsvTable read_csv_table(std::string_view text) {
  const Records read = records(text);
  if (read.unclosed_row != 0) return refused(CsvProblem::kQuote, read.unclosed_row);
  // The row named is the one that is absent: 1 for an empty text, 2 when there is just a header.
  if (read.rows.size() < 2) return refused(CsvProblem::kNoRows, static_cast<int>(read.rows.size()) + 1);
  const Cells& header = read.rows.front();
  CsvTable table;
  table.argument = header.front();
  std::vector<std::size_t> seconds_columns;
  for (std::size_t i = 1; i + 1 < header.size(); ++i) {
    // With the header N, QSREK1, QSREK1 (s), i = 1 matches and column 2 is read. A column without
    // such a partner is passed over, and its cells are not checked.
    if (header[i + 1] != seconds_column(header[i])) continue;
    table.forms.push_back({.name = header[i]});
    seconds_columns.push_back(i + 1);
  }
  if (table.forms.empty()) return refused(CsvProblem::kNoTimes, 1);
  for (std::size_t r = 1; r < read.rows.size(); ++r) {
    const Cells& row = read.rows[r];
    const int row_number = static_cast<int>(r) + 1;
    // This must come before the cells are indexed by header position. An empty line between rows
    // counts as one empty cell and is refused here.
    if (row.size() != header.size()) return refused(CsvProblem::kCellCount, row_number);
    if (!whole_number(row.front())) return refused(CsvProblem::kNotANumber, row_number);
    const double argument = std::strtod(row.front().c_str(), nullptr);
    for (std::size_t f = 0; f < table.forms.size(); ++f) {
      double time = 0;
      if (!seconds(row[seconds_columns[f]], time)) return refused(CsvProblem::kNotANumber, row_number);
      // forms and seconds_columns run in parallel, so f selects the same form in both. The growth
      // stays 0, which fit_growth() would skip.
      table.forms[f].rows.push_back({argument, time, 0});
    }
  }
  return table;
}

}  // namespace tables
