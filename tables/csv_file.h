#pragma once
// A table as comma-separated values (RFC 4180) in UTF-8: a header row, then the rows one by
// one, each on the file as soon as it is added, so that a run ended early keeps its rows. A
// file of that name stays until the first row takes its place, and a failed write keeps the
// rows before it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace tables {

class CsvFile {
 public:
  // Creates the file beside one of that name, with the header row. A failure here or later is
  // an error stop.
  void create(platform::Folder& folder, const std::string& name, const std::vector<std::string>& header);
  void add_row(const std::vector<std::string>& cells);
  void close() { file_.close(); }
  bool is_open() const { return file_.is_open(); }

 private:
  platform::TextFile file_;
};

// A cell as it stands in a row: quoted when it holds a comma, a quote or a line end.
std::string csv_field(std::string_view text);

// A real with six significant digits: the screen's fixed decimals show a fast form's time
// as zero, the file keeps what was measured.
std::string significant_text(double value);
// The column of a time in seconds beside the screen's column `name`: "Ideje (s)".
std::string seconds_column(std::string_view name);

}  // namespace tables
