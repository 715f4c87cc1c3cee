/*
 * Joins cells into comma-separated lines, quoting where a cell needs it, and passes them to the
 * platform's text file. create() comes first, then add_row() for each row.
 */
#include "tables/csv_file.h"

#include "tables/table_text.h"

namespace tables {

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    // A quote inside a cell is doubled: a"b becomes "a""b".
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string significant_text(double value) { return printed("%.6g", value); }

// read_csv_table() finds the time columns by this exact text, so both sides must change together.
std::string seconds_column(std::string_view name) { return std::string(name) + " (s)"; }

namespace {

std::string csv_line(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    line += csv_field(cells[i]);
  }
  return line;
}

}  // namespace

void CsvFile::create(platform::Folder& folder, const std::string& name, const std::vector<std::string>& header) {
  file_.create_whole(folder, name);
  file_.write_line(csv_line(header));
  file_.flush();
}

void CsvFile::add_row(const std::vector<std::string>& cells) {
  file_.write_line(csv_line(cells));
  file_.commit();
}

}  // namespace tables
