#pragma once
// A timing table read back from its CSV file, by the rules CsvFile and TimingRow write it with:
// the header row, the row argument first, and each form's time followed by the same time in
// seconds, whose column is named by seconds_column(). A file written otherwise is refused with
// the first thing that is not so, and the row where it stands.
#include <string>
#include <string_view>
#include <vector>

#include "tables/svg_chart.h"

namespace tables {

enum class CsvProblem {
  kNone,
  kNoRows,      // nothing after the header (or nothing at all)
  kNoTimes,     // no time column followed by its seconds column: not a timing table
  kQuote,       // a quoted cell not closed
  kCellCount,   // a row with more or fewer cells than the header
  kNotANumber,  // an argument that is not a whole number, or a time that is not one
};

struct CsvTable {
  CsvProblem problem = CsvProblem::kNone;
  int problem_row = 0;     // counted from 1, the header being row 1
  std::string argument{};  // the first column's name
  // Each form named by its time column, its times in seconds; the growth is not on the file.
  std::vector<ChartForm> forms{};
};

CsvTable read_csv_table(std::string_view text);

}  // namespace tables
