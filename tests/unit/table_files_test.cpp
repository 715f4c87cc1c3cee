// The pieces a timing table's files are made of: the CSV rows, the growth a chart draws
// beside the times, and its axes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/chart_axes.h"
#include "tables/csv_file.h"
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

TEST(TableText, ColumnNamesAreTheHeaderSplitAtItsBars) {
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
  const tables::TimingRow row({16000, 31003, 0}, {0.0123456, 12.5});
  EXPECT_EQ(row.csv_cells(), (Names{"16000", "31003", "0", "1.23456", "0.000123456", "1250.00000", "0.125"}));
  EXPECT_EQ(row.times(), (std::vector<double>{1.23456, 1250}));
  EXPECT_EQ(row.argument(), 16000);
}

TEST(GrowthFit, ScaledThroughTheMostWorkAndOnlyWhereTheTheoryIsAboveZero) {
  // Binomial-like calls, the most in the middle, where a noisy neighbour took longer; no
  // count at all in the last row.
  const auto fitted = tables::fit_growth({{0, 0.5, 1}, {1, 4, 3}, {2, 8, 5}, {3, 9, 3}, {4, 1, 0}});
  ASSERT_TRUE(fitted.anchor);
  EXPECT_EQ(fitted.anchor->x, 2);
  EXPECT_EQ(fitted.anchor->y, 8);
  ASSERT_EQ(fitted.curve.size(), 4u);
  EXPECT_DOUBLE_EQ(fitted.curve[0].y, 1.6);
  EXPECT_DOUBLE_EQ(fitted.curve[1].y, 4.8);
  EXPECT_EQ(fitted.curve[2].y, 8) << "exactly through the anchor";
  EXPECT_EQ(fitted.curve[3].x, 3);

  const auto no_time = tables::fit_growth({{0, 0, 1}, {1, 0, 2}});
  EXPECT_FALSE(no_time.anchor);
  EXPECT_TRUE(no_time.curve.empty());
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

  const tables::LogAxis times(0.00003, 250, 400, 0);
  const auto decades = times.decades();
  ASSERT_EQ(decades.size(), 9u);
  EXPECT_EQ(decades.front().label, "10⁻⁵");
  EXPECT_EQ(decades[5].label, "1");
  EXPECT_EQ(decades.back().label, "10³");
  EXPECT_DOUBLE_EQ(times.position(1e-5), 400);
  EXPECT_DOUBLE_EQ(times.position(1e3), 0);
  EXPECT_DOUBLE_EQ(times.position(1), 150);
  EXPECT_EQ(tables::LogAxis(5, 5, 1, 0).decades().size(), 2u) << "equal times get a decade";
  EXPECT_EQ(tables::LogAxis(1.05e-4, 9.5, 1, 0).decades().front().label, "10⁻⁵") << "no point on the frame";
  EXPECT_EQ(tables::LogAxis(1.05e-4, 9.5, 1, 0).decades().back().label, "10²");
}

}  // namespace
