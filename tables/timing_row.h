#pragma once
// One row of a timing table as a value: its whole numbers, the row's argument first, then the
// time of one run of each form. The screen row, the file's row and the chart's times all come
// from it, so the unit they show the times in is chosen here alone.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace tables {

// The time of one run as the stopwatch measures it: hundredths of a second.
class RunTime {
 public:
  explicit RunTime(double hundredths) : hundredths_(hundredths) {}
  double hundredths() const { return hundredths_; }
  // The unit of the timing tables, their files and their charts.
  double ten_thousandths() const { return 100 * hundredths_; }
  double seconds() const { return hundredths_ / 100; }

 private:
  double hundredths_;
};

// Where a row's whole numbers stand on the screen, right-aligned in their widths: the first
// `bright` in high intensity, " | " between them, `after_bright` after them, then the rest
// in normal intensity with " | " between. The times follow, each after " | ".
struct RowLayout {
  std::vector<int> widths;
  std::size_t bright;
  std::string_view after_bright;
};

// Bars in columns 17, 27, 37, 49 and 61.
inline const RowLayout kKiirLayout = {{15, 7, 7}, 1, " | "};
// The line under the header of a table in kKiirLayout.
inline constexpr std::string_view kKiirRule =
    "         -------+---------+---------+-----------+-----------+-----------";

class TimingRow {
 public:
  // `hundredths`: each form's time of one run, as measured.
  TimingRow(std::vector<std::int64_t> counts, const std::vector<double>& hundredths);

  double argument() const { return static_cast<double>(counts_.front()); }
  // Each form's time in the tables' unit.
  std::vector<double> times() const;
  // The numbers as text, unpadded; each time followed by the same time in seconds.
  std::vector<std::string> csv_cells() const;
  // On a line of its own, ending it.
  void write(platform::Console& console, const RowLayout& layout) const;

 private:
  std::vector<std::int64_t> counts_;
  std::vector<RunTime> times_;
};

}  // namespace tables
