/*
 * Sends each measured row two ways: its cells go straight to the CSV, while its times gather as
 * points in chart_, from which the whole SVG is drawn anew for each showing and once more in
 * finish.
 */
#include "tables/timing_table_files.h"

#include "platform/language.h"

#include "tables/table_text.h"

namespace tables {

namespace {

// The header's columns with the seconds column after each time, the times being the last `forms`.
std::vector<std::string> with_seconds_columns(const std::vector<std::string>& names, std::size_t forms) {
  // Needs forms no larger than names.size(), as the unsigned difference would wrap. With names N,
  // A, B and two forms it is 1: N stays single, A and B each gain a seconds column.
  const std::size_t first_time = names.size() - forms;
  std::vector<std::string> out(names.begin(), names.begin() + static_cast<long>(first_time));
  for (std::size_t i = first_time; i < names.size(); ++i) {
    out.push_back(names[i]);
    out.push_back(seconds_column(names[i]));
  }
  return out;
}

}  // namespace

TimingTableFiles::TimingTableFiles(platform::Machine& machine, std::string_view header, Chart chart)
    : show_chart_(machine.show_chart), chart_(std::move(chart)) {
  chart_.y_label = platform::tr_utf8("egy futás ideje");
  chart_.time_exponent = -4;  // RunTime::ten_thousandths()
  if (const std::string csv_name = machine.file("--csv"); !csv_name.empty()) {
    csv_.create(machine.folder, csv_name, with_seconds_columns(column_names(header), chart_.forms.size()));
  }
  if (const std::string svg_name = machine.file("--svg"); !svg_name.empty())
    svg_.create_whole(machine.folder, svg_name);
}

void TimingTableFiles::add_row(const TimingRow& row, const std::vector<double>& growths) {
  if (csv_.is_open()) csv_.add_row(row.csv_cells());
  const std::vector<double> times = row.times();
  // Both times and growths are read by the form's index, so each needs an entry for every form, in
  // the forms' order.
  for (std::size_t i = 0; i < chart_.forms.size(); ++i) {
    chart_.forms[i].rows.push_back({row.argument(), times[i], growths[i]});
  }
  if (show_chart_) show_chart_(svg_chart(chart_));
}

void TimingTableFiles::finish() {
  csv_.close();
  if (!svg_.is_open()) return;
  svg_.write(svg_chart(chart_));
  svg_.close();
}

}  // namespace tables
