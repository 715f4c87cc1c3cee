/*
 * Builds each row as one line, its cells escaped one by one, and flushes it after writing; the
 * header takes the same path as the data.
 */
#include "tables/csv_file.h"

#include "tables/table_text.h"

namespace tables {

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    // A quote inside a quoted cell is doubled: a"b is written as "a""b".
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string significant_text(double value) { return printed("%.6g", value); }

std::string seconds_column(std::string_view name) { return std::string(name) + " (s)"; }

void CsvFile::create(platform::Folder& folder, const std::string& name, const std::vector<std::string>& header) {
  file_.create(folder, name);
  add_row(header);
}

void CsvFile::add_row(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The comma goes before every cell but the first, so an empty last cell still counts.
    if (i > 0) line += ',';
    line += csv_field(cells[i]);
  }
  file_.write_line(line);
  file_.flush();
}

}  // namespace tables
