// The pieces a timing table's files are made of: the CSV rows, the growth a chart draws
// beside the times, and its axes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/chart_axes.h"
#include "tables/csv_file.h"
#include "tables/csv_table.h"
#include "tables/growth_fit.h"
#include "tables/table_text.h"
#include "tables/timing_row.h"
#include "testing/memory_folder.h"

namespace {

using Names = std::vector<std::string>;

// The file of that name stays until the first row has something to put in its place.
TEST(CsvFile, EachRowIsOnTheFileAsSoonAsItIsAdded) {
  test_doubles::MemoryFolder folder;
  folder.files["t.csv"] = "old table";
  tables::CsvFile csv;
  csv.create(folder, "t.csv", {"N", "Rek1-idő"});
  EXPECT_EQ(folder.files["t.csv"], "old table");
  csv.add_row({"1000", "39.04382"});
  EXPECT_EQ(folder.files["t.csv"], "N,Rek1-idő\r\n1000,39.04382\r\n") << "before any close";
  csv.add_row({"a,b", "say \"hi\"", "two\nlines", ""});
  csv.close();
  EXPECT_EQ(folder.files["t.csv"], "N,Rek1-idő\r\n1000,39.04382\r\n\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
}

// A table file read back by the rules it is written with; anything else refused at its row.
TEST(CsvTable, ReadBackByTheRulesItIsWrittenWith) {
  const std::string header =
      "N," + tables::csv_field("a \"b\", c") + "," + tables::csv_field("a \"b\", c (s)") + "\r\n";
  const tables::CsvTable table = tables::read_csv_table("\xef\xbb\xbf" + header + "1,0.5,5e-05\r\n3,2.5,0.00025\n\x1a");
  ASSERT_EQ(table.problem, tables::CsvProblem::kNone);
  EXPECT_EQ(table.argument, "N");
  ASSERT_EQ(table.forms.size(), 1u);
  EXPECT_EQ(table.forms[0].name, "a \"b\", c");
  ASSERT_EQ(table.forms[0].rows.size(), 2u);
  EXPECT_EQ(table.forms[0].rows[1].argument, 3);
  EXPECT_DOUBLE_EQ(table.forms[0].rows[1].time, 0.00025) << "the seconds column";

  using P = tables::CsvProblem;
  const struct {
    std::string text;
    P problem;
    int row;
  } refused[] = {
      {"", P::kNoRows, 1},
      {"N,T,T (s)\r\n", P::kNoRows, 2},
      {"N;T;T (s)\r\n1;2;3\r\n", P::kNoTimes, 1},
      {"N,T,T (sec)\r\n1,2,3\r\n", P::kNoTimes, 1},
      {"N,T,T (s)\r\n1,2,3\r\n\"4,5\r\n", P::kQuote, 3},
      {"N,T,T (s)\r\n1,2,3\r\n1,2\r\n", P::kCellCount, 3},
      {"N,T,T (s)\r\n1,2,3\r\n\r\n1,2,3\r\n", P::kCellCount, 3},
      {"N,T,T (s)\r\n1.5,2,3\r\n", P::kNotANumber, 2},
      {"N,T,T (s)\r\n1,2,-3\r\n", P::kNotANumber, 2},
      {"N,T,T (s)\r\n1,2,nan\r\n", P::kNotANumber, 2},
      {"N,T,T (s)\r\n1,2,3x\r\n", P::kNotANumber, 2},
  };
  for (const auto& c : refused) {
    const tables::CsvTable read = tables::read_csv_table(c.text);
    EXPECT_EQ(read.problem, c.problem) << c.text;
    EXPECT_EQ(read.problem_row, c.row) << c.text;
  }
}

TEST(TableText, ColumnNamesAreTheHeaderSplitAtItsBars) {
  // The padding around each name is dropped, whatever its width.
  EXPECT_EQ(tables::column_names("             N  |  hívDb1 |  hívDb2 |  Rek1-idő | Rek2-idő  |  Ite-idő"),
            (Names{"N", "hívDb1", "hívDb2", "Rek1-idő", "Rek2-idő", "Ite-idő"}));
  EXPECT_EQ(tables::column_names("   N |  Fib(N) |  hívDb  |  Rek-idő  |  Ite-idő"),
            (Names{"N", "Fib(N)", "hívDb", "Rek-idő", "Ite-idő"}));
  EXPECT_EQ(tables::fixed_text(39.043824, 5), "39.04382");
  EXPECT_EQ(tables::fixed_text(30000, 5), "30000.00000");
}

// The stopwatch's hundredths become the tables' ten-thousandths on the file and the chart, and
// seconds beside each time on the file.
TEST(TimingRow, TheFileAndTheChartHaveTheTimesInTheTablesUnit) {
  // A hundredth is 100 ten-thousandths, so 12.5 becomes 1250 in the tables' unit and 0.125 in
  // seconds. The cells hold the counts first, then each time as a pair; the first count is also
  // the chart's argument.
  const tables::TimingRow row({16000, 31003, 0}, {0.0123456, 12.5});
  EXPECT_EQ(row.csv_cells(), (Names{"16000", "31003", "0", "1.23456", "0.000123456", "1250.00000", "0.125"}));
  EXPECT_EQ(row.times(), (std::vector<double>{1.23456, 1250}));
  EXPECT_EQ(row.argument(), 16000);
}

TEST(GrowthFit, ScaledToAllMeasuredTimesAlikeOnTheLogarithmicScale) {
  // Times three times the theory's count, but for a noisy last row at 24 times: the scale is
  // their geometric mean, 6, not the last row's 24. A row without a time is not fitted yet has
  // its theory value; a row whose count is 0 has no place on the axis.
  const auto curve = tables::fit_growth({{0, 0.5, 0}, {1, 3, 1}, {2, 6, 2}, {3, 0, 4}, {4, 192, 8}});
  ASSERT_EQ(curve.size(), 4u);
  const double expected[][2] = {{1, 6}, {2, 12}, {3, 24}, {4, 48}};
  for (std::size_t i = 0; i < curve.size(); ++i) {
    EXPECT_EQ(curve[i].x, expected[i][0]);
    EXPECT_DOUBLE_EQ(curve[i].y, expected[i][1]) << "row " << i;
  }
  EXPECT_TRUE(tables::fit_growth({{0, 0, 1}, {1, 0, 2}}).empty()) << "nothing measured, nothing fitted";
}

std::vector<double> tick_values(const tables::LinearAxis& axis) {
  std::vector<double> values;
  for (const tables::Tick& tick : axis.ticks()) values.push_back(tick.value);
  return values;
}

TEST(ChartAxes, ArgumentTicksAreRoundAndWholeTimeDecadesCoverTheValues) {
  EXPECT_EQ(tick_values(tables::LinearAxis(1000, 16000, 0, 1)),
            (std::vector<double>{2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000}));
  EXPECT_EQ(tick_values(tables::LinearAxis(0, 30, 0, 1)), (std::vector<double>{0, 5, 10, 15, 20, 25, 30}));
  EXPECT_EQ(tick_values(tables::LinearAxis(0, 1, 0, 1)), (std::vector<double>{0, 1}));
  EXPECT_EQ(tables::LinearAxis(0, 1, 0, 1).ticks()[0].label, "0") << "never -0";
  EXPECT_EQ(tick_values(tables::LinearAxis(0, 0, 0, 1)), (std::vector<double>{-1, 0, 1})) << "one row";

  const tables::LogAxis times(0.00003, 250, 400, 0, 0);
  const auto decades = times.decades();
  ASSERT_EQ(decades.size(), 9u);
  EXPECT_DOUBLE_EQ(times.position(1e-5), 400);
  EXPECT_DOUBLE_EQ(times.position(1e3), 0);
  EXPECT_DOUBLE_EQ(times.position(1), 150);
  EXPECT_EQ(tables::LogAxis(5, 5, 1, 0, 0).decades().size(), 2u) << "equal times get a decade";

  // Ten-thousandths of a second labelled as seconds with SI prefixes, one unit on the axis.
  std::vector<std::string> labels;
  for (const tables::Tick& tick : tables::LogAxis(1.05e-4, 9.5, 1, 0, -4).decades()) labels.push_back(tick.label);
  EXPECT_EQ(labels, (Names{"1 ns", "10 ns", "100 ns", "1 µs", "10 µs", "100 µs", "1 ms", "10 ms"}))
      << "no point on the frame";
  EXPECT_EQ(decades.back().label, "1000 s") << "no prefix above the second";
}

}  // namespace
