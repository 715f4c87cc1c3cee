#pragma once
// The frame of a timing table program: the title on a new page, the program's question for the
// table's size, the header and the line under it, the rows as they are measured, an empty line,
// and a key that ends the program once the files are complete.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/cp852.h"
#include "platform/machine.h"
#include "tables/svg_chart.h"
#include "tables/timing_row.h"
#include "tables/timing_table_files.h"

namespace tables {

struct TableLook {
  platform::Cp852Literal title;  // the chart's as well
  platform::Cp852Literal header;
  std::string_view rule;  // under the header
  const RowLayout& layout;
};

class TimingTable {
 public:
  // Makes the table files the command line names, before the dialogue starts (TimingTableFiles);
  // `chart` is given its title here. `look` is a constant of the program, kept by reference.
  TimingTable(platform::Machine& machine, const TableLook& look, Chart chart);

  // `ask` asks for the table's size, `rows` measures every row and adds it. The program's status.
  int run(const std::function<void()>& ask, const std::function<void()>& rows);
  // The row on the files, then on the screen. `growths` as for TimingTableFiles::add_row.
  void add_row(const TimingRow& row, const std::vector<double>& growths);

  // Texts the program completes once its question is answered.
  Chart& chart() { return files_.chart(); }

 private:
  platform::Console& console_;
  const TableLook& look_;
  TimingTableFiles files_;
};

}  // namespace tables
