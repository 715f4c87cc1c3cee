/*
 * Keeps a row's counts and times as numbers and formats them only on output, for the screen or for
 * the file. Both read the times through RunTime, so their units agree.
 */
#include "tables/timing_row.h"

#include <utility>

#include "tables/csv_file.h"
#include "tables/table_text.h"
#include "toolkit/text_attributes.h"

namespace tables {

TimingRow::TimingRow(std::vector<std::int64_t> counts, const std::vector<double>& hundredths)
    : counts_(std::move(counts)), times_(hundredths.begin(), hundredths.end()) {}

std::vector<double> TimingRow::times() const {
  std::vector<double> times;
  for (const RunTime& time : times_) times.push_back(time.ten_thousandths());
  return times;
}

std::vector<std::string> TimingRow::csv_cells() const {
  std::vector<std::string> cells;
  for (std::int64_t count : counts_) cells.push_back(std::to_string(count));
  for (const RunTime& time : times_) {
    cells.push_back(fixed_text(time.ten_thousandths(), 5));
    // 51 / 49 hundredths gives the cells 104.08163 and 0.0104082.
    cells.push_back(significant_text(time.seconds()));
  }
  return cells;
}

void TimingRow::write(platform::Console& console, const RowLayout& layout) const {
  // Starts a new line only if the cursor has left column 1, so no blank line appears.
  if (console.where_x() != 1) console.writeln();
  toolkit::high_intensity(console);
  for (std::size_t i = 0; i < counts_.size(); ++i) {
    // The number at index `bright` is the first in normal intensity, and after_bright replaces the
    // usual bar before it.
    if (i == layout.bright) {
      toolkit::normal_intensity(console);
      console.write(layout.after_bright);
    } else if (i > 0) {
      console.write(" | ");
    }
    // The layout needs a width for each count.
    console.write_int(counts_[i], layout.widths[i]);
  }
  for (const RunTime& time : times_) {
    console.write(" | ");
    console.write_fixed(time.ten_thousandths(), 9, 5);
  }
  console.writeln();
}

}  // namespace tables
