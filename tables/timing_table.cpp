/*
 * Runs one timing table on the console and in its files together: the constructor makes the files,
 * run fixes the order of the dialogue, and its rows callback reaches both outputs through add_row.
 */
#include "tables/timing_table.h"

#include <string>
#include <utility>

#include "platform/language.h"
#include "tables/file_then_screen.h"
#include "toolkit/ujlap.h"

namespace tables {
namespace {

Chart titled(Chart chart, platform::Cp852Literal title) {
  chart.title = platform::tr_utf8(title.utf8());
  return chart;
}

}  // namespace

TimingTable::TimingTable(platform::Machine& machine, const TableLook& look, Chart chart)
    : console_(machine.console),
      look_(look),
      files_(machine, platform::tr_utf8(look.header.utf8()), titled(std::move(chart), look.title)) {}

int TimingTable::run(const std::function<void()>& ask, const std::function<void()>& rows) {
  toolkit::UJLAP_plain(console_, platform::tr(look_.title));
  ask();
  console_.write("\r\n");
  console_.writeln(platform::tr(look_.header));
  console_.writeln(look_.rule);
  rows();
  console_.writeln();
  // Comes before the key wait, so that a program ended at that wait has already left its files
  // complete.
  files_.finish();
  console_.read_key();
  return 0;
}

void TimingTable::add_row(const TimingRow& row, const std::vector<double>& growths) {
  file_then_screen([&] { files_.add_row(row, growths); }, [&] { row.write(console_, look_.layout); });
}

}  // namespace tables
