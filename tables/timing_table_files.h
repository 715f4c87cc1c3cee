#pragma once
// The files a timing table also goes to when the user names them: its rows as CSV, each as
// soon as it is measured, and a chart of its times once the table is complete. Where the
// machine shows charts, the chart so far is also shown after each row.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/machine.h"
#include "tables/csv_file.h"
#include "tables/svg_chart.h"
#include "tables/timing_row.h"

namespace tables {

// The options that name a timing table's files: its rows as CSV and its chart.
inline const std::vector<std::string_view> kTableFileOptions = {"--csv", "--svg"};

class TimingTableFiles {
 public:
  // The files the command line named with kTableFileOptions, both made at once beside what
  // their names hold, so that a name that cannot be written stops the program before it asks
  // anything: the CSV with the header's columns as its first row, in its name's place from the
  // first row on; the chart at the end. `chart` holds the titles and the forms, in the
  // order of the rows' times; the header's last columns are their times, one per form, and in
  // the file each is followed by the same time in seconds.
  TimingTableFiles(platform::Machine& machine, std::string_view header, Chart chart);

  // `growths`: what theory predicts for each form, in any unit, for the chart. Called between
  // rows, outside their timing, as the chart shown is drawn here.
  void add_row(const TimingRow& row, const std::vector<double>& growths);
  // Closes the CSV file and writes the chart, which takes its name whole or not at all.
  void finish();

  // Texts the program completes once its dialogue has run.
  Chart& chart() { return chart_; }

 private:
  CsvFile csv_;
  platform::TextFile svg_;
  std::function<void(const std::string& svg)> show_chart_;
  Chart chart_;
};

}  // namespace tables
