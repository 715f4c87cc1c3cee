#include "tables/timing_table_files.h"

#include "tables/table_text.h"

namespace tables {

TimingTableFiles::TimingTableFiles(platform::Machine& machine, std::string_view header, Chart chart)
    : folder_(machine.folder), svg_name_(machine.file("--svg")), chart_(std::move(chart)) {
  chart_.y_label = kTimeAxisLabel;
  if (const std::string csv_name = machine.file("--csv"); !csv_name.empty()) {
    csv_.create(folder_, csv_name, column_names(header));
  }
}

void TimingTableFiles::add_row(const std::vector<std::string>& cells, double argument,
                               const std::vector<FormTime>& times) {
  if (csv_.is_open()) csv_.add_row(cells);
  for (std::size_t i = 0; i < chart_.forms.size(); ++i) {
    chart_.forms[i].rows.push_back({argument, times[i].time, times[i].growth});
  }
}

void TimingTableFiles::finish() {
  csv_.close();
  if (svg_name_.empty()) return;
  platform::TextFile svg;
  svg.create(folder_, svg_name_);
  svg.write(svg_chart(chart_));
  svg.close();
}

}  // namespace tables
