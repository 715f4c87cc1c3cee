#include "tables/timing_table_files.h"

#include <functional>

#include "tables/table_text.h"

namespace tables {

namespace {

// The cells with `beside(i)` after the time of form i, the times being the last `forms` cells.
std::vector<std::string> after_each_time(const std::vector<std::string>& cells, std::size_t forms,
                                         const std::function<std::string(std::size_t)>& beside) {
  const std::size_t first_time = cells.size() - forms;
  std::vector<std::string> out(cells.begin(), cells.begin() + static_cast<long>(first_time));
  for (std::size_t i = 0; i < forms; ++i) {
    out.push_back(cells[first_time + i]);
    out.push_back(beside(i));
  }
  return out;
}

}  // namespace

TimingTableFiles::TimingTableFiles(platform::Machine& machine, std::string_view header, Chart chart)
    : folder_(machine.folder), svg_name_(machine.file("--svg")), chart_(std::move(chart)) {
  chart_.y_label = kTimeAxisLabel;
  const std::string csv_name = machine.file("--csv");
  if (csv_name.empty()) return;
  const std::vector<std::string> names = column_names(header);
  const std::size_t forms = chart_.forms.size(), first_time = names.size() - forms;
  csv_.create(folder_, csv_name,
              after_each_time(names, forms, [&](std::size_t i) { return seconds_column(names[first_time + i]); }));
}

void TimingTableFiles::add_row(const std::vector<std::string>& cells, double argument,
                               const std::vector<FormTime>& times) {
  if (csv_.is_open()) {
    csv_.add_row(after_each_time(cells, times.size(),
                                 [&](std::size_t i) { return significant_text(times[i].time * kSecondsPerTimeUnit); }));
  }
  for (std::size_t i = 0; i < chart_.forms.size(); ++i) {
    chart_.forms[i].rows.push_back({argument, times[i].time, times[i].growth});
  }
}

void TimingTableFiles::finish() {
  csv_.close();
  if (svg_name_.empty()) return;
  platform::TextFile svg;
  svg.create_whole(folder_, svg_name_);
  svg.write(svg_chart(chart_));
  svg.close();
}

}  // namespace tables
