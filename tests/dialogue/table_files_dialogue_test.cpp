// The timing tables also as files: the CSV of the rows and the chart of the times, written
// by Partbench, Choosebench and Fibbench when the command line names them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/csv_table.h"
#include "support/program_run.h"
#include "support/svg_document.h"
#include "tables/csv_table.h"
#include "tables/timing_table_files.h"
#include "testing/memory_folder.h"
#include "timing/choosebench.h"
#include "timing/fibbench.h"
#include "timing/partbench.h"

namespace {

using testing_support::ProgramRun;
using testing_support::Svg;
using testing_support::Cells;
using testing_support::csv_table;
using testing_support::split;
using testing_support::without_seconds;

// Each reading a little further on than the last, so that the times of a table differ from
// row to row and from form to form.
class WideningClock final : public platform::Clock {
 public:
  // The step grows by one after every 150 readings: readings 1 to 150 return 1 to 150, and reading
  // 151 returns 152. Nothing here depends on real time, so two runs that read a fresh clock
  // equally often see the same times.
  std::uint32_t hundredths_of_day() override {
    now_ += 1 + readings_++ / 150;
    return now_;
  }
  // A constant, so that whatever is derived from it is the same in each run compared.
  std::uint32_t tick_ms() override { return 4711; }

 private:
  std::uint32_t now_ = 0;
  std::uint32_t readings_ = 0;
};

// One program under test, with what its table should look like. The order of forms matters: it is
// the order of the table's last columns, of the chart's form groups and of the values growth
// returns, and the tests pair them by index.
struct TableProgram {
  std::string name;
  platform::ProgramBody body;
  std::string typed;  // the answer to the prompt, then the last key
  // Data rows only; a table read off the screen has one entry more, its header.
  std::size_t rows;
  std::vector<std::string> forms;
  // What theory predicts for each form, from a row of the table.
  std::function<std::vector<double>(const Cells&)> growth;
};

// Built once, on the first call, and then shared by the tests, which only read it.
const std::vector<TableProgram>& programs() {
  static const std::vector<TableProgram> programs = {
      {"Partbench",
       partbench::run,
       "2\nx",
       2,
       {"QSREK1", "QSREK2", "QSITE"},
       [](const Cells& row) {
         // One curve for all three forms: n in the first cell gives n·log2(n), so 1024 would give
         // 10240. Only the shape counts, as the chart test finds the factor itself.
         const double n = std::stod(row[0]);
         return std::vector<double>(3, n * std::log2(n));
       }},
      {"Choosebench",
       choosebench::run,
       "4\nx",
       5,
       {"BINOMREK1", "BINOMREK2", "BINOMITE"},
       [](const Cells& row) {
         // The first two forms are held against the numbers in the table's own second and third
         // cells, the last one against the row's argument.
         return std::vector<double>{std::stod(row[1]), std::stod(row[2]), std::stod(row[0])};
       }},
      {"Fibbench",
       fibbench::run,
       "5\nx",
       6,
       {"FIBREK", "FIBITE"},
       [](const Cells& row) {
         // FIBREK is held against the table's third cell, FIBITE against k - 1: 4 for k = 5. For k
         // of 0 or 1 the growth is 0, which keeps the row out of both the fit and the theory line,
         // since 0 has no logarithm.
         const double k = std::stod(row[0]);
         return std::vector<double>{std::stod(row[2]), k < 2 ? 0 : k - 1};
       }},
  };
  return programs;
}

// charts_shown: where the machine shows the chart as it grows, if anywhere.
ProgramRun run(const TableProgram& program, const std::vector<std::string>& arguments,
               test_doubles::MemoryFolder& folder, std::vector<std::string>* charts_shown = nullptr) {
  // A new clock for each run, starting at zero: the tests that compare two runs of a program need
  // both to measure the same times.
  WideningClock clock;
  testing_support::RunOptions options;
  options.typed = program.typed;
  options.clock = &clock;
  options.arguments = arguments;
  options.file_options = tables::kTableFileOptions;
  options.folder = &folder;
  // The callback is set only on request, so the other runs go as on a machine that shows no
  // charts. It writes into the caller's vector, which has to outlive the run.
  if (charts_shown != nullptr)
    options.show_chart = [charts_shown](const std::string& svg) { charts_shown->push_back(svg); };
  return testing_support::run_program(program.body, options);
}

// The header and the rows of the table on the screen, split at their bars.
std::vector<Cells> screen_table(const ProgramRun& run) {
  // The table is found by the rule under its header, the first row with "-+-" in it; the header is
  // the row above. Without a rule the search stops at the last row and the result has a single
  // entry, too few for the size checks of the tests.
  int y = 1;
  while (y < platform::Screen::kRows && run.row(y).find("-+-") == std::string::npos) ++y;
  std::vector<Cells> table = {split(run.row(y - 1), '|')};
  // The first row without a bar ends the table, be it a key prompt, an error message or an empty
  // row.
  for (++y; y <= platform::Screen::kRows && run.row(y).find('|') != std::string::npos; ++y) {
    table.push_back(split(run.row(y), '|'));
  }
  return table;
}

// Every cell's character and attribute, and the cursor.
std::string screen_dump(const ProgramRun& run) {
  std::string dump;
  for (int y = 1; y <= platform::Screen::kRows; ++y) {
    for (int x = 1; x <= platform::Screen::kCols; ++x) {
      dump += static_cast<char>(run.screen.cell(x, y).ch);
      dump += static_cast<char>(run.attr(x, y));
    }
  }
  // The cursor goes in as text after the cells, so that two screens that look alike but leave the
  // cursor in different places still differ.
  return dump + std::to_string(run.screen.cursor_x()) + "," + std::to_string(run.screen.cursor_y());
}

// The program's own screen is the expected value: the CSV, once its columns in seconds are taken
// out, has to match it cell by cell, header included.
TEST(TableFiles, TheCsvHoldsTheScreensTableRowForRow) {
  for (const TableProgram& program : programs()) {
    SCOPED_TRACE(program.name);
    test_doubles::MemoryFolder folder;
    const ProgramRun result = run(program, {"--csv", "mérés eredménye.csv"}, folder);
    ASSERT_EQ(result.status, 0) << result.screen_text();
    const std::vector<Cells> table = screen_table(result);
    ASSERT_EQ(table.size(), program.rows + 1) << result.screen_text();
    const std::vector<Cells> csv = csv_table(folder.files["mérés eredménye.csv"]);
    Cells seconds_columns;
    for (const std::string& name : csv.at(0)) {
      // Counted by the header's ending, because the comparison below drops these columns and would
      // not notice if one were missing.
      if (name.ends_with("-idő (s)")) seconds_columns.push_back(name);
    }
    EXPECT_EQ(seconds_columns.size(), program.forms.size()) << "a column in seconds after each time";
    EXPECT_EQ(without_seconds(csv), table);
  }
}

// Compares characters, attributes and cursor of two runs with the same keys, one without options
// and one with both files. The folder of the first has to stay empty, so no file appears unasked.
TEST(TableFiles, TheScreenIsTheSameWithAndWithoutTheFiles) {
  for (const TableProgram& program : programs()) {
    SCOPED_TRACE(program.name);
    test_doubles::MemoryFolder plain_folder, folder;
    const ProgramRun plain = run(program, {}, plain_folder);
    const ProgramRun with_files = run(program, {"--svg", "t.svg", "--csv", "t.csv"}, folder);
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(with_files.status, 0);
    EXPECT_EQ(screen_dump(with_files), screen_dump(plain)) << with_files.screen_text() << plain.screen_text();
    EXPECT_TRUE(plain_folder.files.empty());
    EXPECT_EQ(folder.files.size(), 2u);
  }
}

// The screen row right after the table's rows.
int row_after_table(const ProgramRun& run) {
  // The second loop looks one row ahead, because the rule it starts from has no bar itself. With
  // the rule in row 4 and data in rows 5 and 6 it stops at 6, and the result is 7.
  int y = 1;
  while (y < platform::Screen::kRows && run.row(y).find("-+-") == std::string::npos) ++y;
  while (y < platform::Screen::kRows && run.row(y + 1).find('|') != std::string::npos) ++y;
  return y + 1;
}

TEST(TableFiles, AFileThatCannotBeWrittenIsAnErrorStopThatLeavesTheRowsBeforeIt) {
  for (const TableProgram& program : programs()) {
    SCOPED_TRACE(program.name);
    for (const std::string failing : {"t.csv", "t.svg"}) {
      // Either file, before the title: the user learns it before typing anything.
      test_doubles::MemoryFolder folder;
      // Both files exist beforehand, so the test can see that a refused start leaves the old
      // contents of both, also of the one that could have been created.
      folder.files = {{"t.csv", "old table"}, {"t.svg", "old chart"}};
      folder.fail_create(failing, 5);
      const ProgramRun result = run(program, {"--csv", "t.csv", "--svg", "t.svg"}, folder);
      EXPECT_EQ(result.status, 5);
      EXPECT_TRUE(result.row(1).starts_with("Runtime error 5 at $")) << result.screen_text();
      // Rows 2 to 25 are 24 empty strings: no title and no prompt came before or after the error
      // message.
      EXPECT_EQ(result.rows(2, 25), std::vector<std::string>(24)) << result.screen_text();
      EXPECT_EQ(folder.files, (std::map<std::string, std::string>{{"t.csv", "old table"}, {"t.svg", "old chart"}}));
    }
    {
      // A disk that fills at the last row: the file gets each row before the screen does, so
      // the stop stands right below the rows before it, which the file keeps.
      test_doubles::MemoryFolder whole;
      // A complete run first, only to learn the file's size. The second run has the same keys and
      // a fresh clock, so it writes the same bytes until the disk is full.
      run(program, {"--csv", "t.csv"}, whole);
      test_doubles::MemoryFolder folder;
      // Room for one byte less than the whole file: everything before the last row fits, and the
      // last row does not.
      folder.fill_disk_after(whole.files["t.csv"].size() - 1);
      const ProgramRun result = run(program, {"--csv", "t.csv"}, folder);
      EXPECT_EQ(result.status, 101);
      const std::vector<Cells> shown = screen_table(result);
      // The header and all rows but the last, which makes exactly program.rows entries.
      EXPECT_EQ(shown.size(), program.rows) << result.screen_text();
      EXPECT_TRUE(result.row(row_after_table(result)).starts_with("Runtime error 101 at $")) << result.screen_text();
      EXPECT_EQ(without_seconds(csv_table(folder.files["t.csv"])), shown) << "the rows before the failed one stay";
    }
  }
}

struct Point {
  double x, y;
};

// Reads "10,20 30,40" as two points. Empty pieces, as from a doubled or trailing space, are
// skipped, since std::stod throws on them.
std::vector<Point> polyline(xmlNodePtr node) {
  std::vector<Point> points;
  for (const std::string& pair : split(Svg::attribute(node, "points"), ' ')) {
    if (pair.empty()) continue;
    const Cells xy = split(pair, ',');
    points.push_back({std::stod(xy[0]), std::stod(xy[1])});
  }
  return points;
}

// Where the chart puts a row argument and a time, read off its own ticks.
class Placement {
 public:
  // A line needs two ticks. Google Test's ASSERT macros can't be used in a constructor, so the
  // counts are checked with EXPECT and followed by a return; both lines then stay zero and put
  // every point at 0, 0.
  explicit Placement(const Svg& svg) {
    const auto x_ticks = svg.find("//s:g[@class='x-tick']");
    const auto y_ticks = svg.find("//s:g[@class='y-tick']");
    EXPECT_GE(x_ticks.size(), 2u);
    EXPECT_GE(y_ticks.size(), 2u);
    if (x_ticks.size() < 2 || y_ticks.size() < 2) return;
    x_ = line(svg, x_ticks.front(), x_ticks.back(), "x1", [](double v) { return v; });
    // The time axis is logarithmic: the ticks' values go through log10 here, and at() does the
    // same to each time, so that positions between them are linear again.
    y_ = line(svg, y_ticks.front(), y_ticks.back(), "y1", [](double v) { return std::log10(v); });
  }
  // The time has to be above zero, as log10(0) is minus infinity.
  Point at(double argument, double time) const { return {x_.at(argument), y_.at(std::log10(time))}; }

 private:
  struct Line {
    double value0 = 0, position0 = 0, slope = 0;
    double at(double value) const { return position0 + (value - value0) * slope; }
  };
  // With time ticks 0.01 at y = 400 and 1 at y = 200, the scaled values are -2 and 0 and the slope
  // is -100; a time of 0.1, scaled to -1, then lies at 400 - 100 = 300. The two ticks must have
  // different values, or the slope divides by zero.
  static Line line(const Svg& svg, xmlNodePtr first, xmlNodePtr last, const char* coordinate, double (*scale)(double)) {
    const double v0 = scale(Svg::number(first, "data-value"));
    const double v1 = scale(Svg::number(last, "data-value"));
    const double p0 = Svg::number(svg.one("s:line", first), coordinate);
    const double p1 = Svg::number(svg.one("s:line", last), coordinate);
    return {v0, p0, (p1 - p0) / (v1 - v0)};
  }
  Line x_, y_;
};

// Drawn points are given to a hundredth of a pixel; the table's times to five decimals.
constexpr double kTolerance = 0.05;

void expect_points(const std::vector<Point>& drawn, const std::vector<Point>& expected, const std::string& what) {
  // Stops this function before the loop can index past the shorter list; the calling test goes on.
  ASSERT_EQ(drawn.size(), expected.size()) << what;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(drawn[i].x, expected[i].x, kTolerance) << what << " point " << i;
    EXPECT_NEAR(drawn[i].y, expected[i].y, kTolerance) << what << " point " << i;
  }
}

// Works out from the screen's table where each point should be drawn and compares that with the
// chart's polylines. Positions come from the chart's own ticks, so a change of size or margins
// doesn't break the test.
TEST(TableFiles, TheChartShowsEachFormsTimesWhereTheTableHasThemBesideItsTheory) {
  for (const TableProgram& program : programs()) {
    SCOPED_TRACE(program.name);
    test_doubles::MemoryFolder folder;
    const ProgramRun result = run(program, {"--svg", "ábra.svg"}, folder);
    ASSERT_EQ(result.status, 0);
    const Svg svg(folder.files["ábra.svg"]);
    ASSERT_TRUE(svg.well_formed()) << folder.files["ábra.svg"];
    EXPECT_EQ(Svg::text(svg.one("/s:svg/s:title")), split(result.row(1), '|')[0]) << "the program's title";

    for (const xmlNodePtr text : svg.find("//s:text")) EXPECT_NE(Svg::text(text), "") << "no empty text";
    EXPECT_EQ(Svg::text(svg.one("//s:text[@class='fit-rule']")),
              "Elmélet: illesztve az összes mért pontra, legkisebb négyzetekkel, logaritmikus skálán");

    const std::vector<Cells> table = screen_table(result);
    const std::vector<Cells> rows(table.begin() + 1, table.end());
    const auto forms = svg.find("//s:g[@class='form']");
    ASSERT_EQ(forms.size(), program.forms.size());
    const Placement place(svg);
    for (std::size_t f = 0; f < forms.size(); ++f) {
      const std::string& name = program.forms[f];
      EXPECT_EQ(Svg::attribute(forms[f], "data-form"), name);
      // The forms' times are the last columns: with six columns and three forms, form 1 is in
      // column 6 - 3 + 1 = 4.
      const std::size_t column = table[0].size() - program.forms.size() + f;
      std::vector<Point> measured;
      for (const Cells& row : rows) measured.push_back(place.at(std::stod(row[0]), std::stod(row[column])));
      expect_points(polyline(svg.one("s:polyline[@class='measured']", forms[f])), measured, name + " measured");

      // The theory scaled to all measured times alike: their logarithms' mean distance.
      double log_ratios = 0;
      int fitted = 0;
      for (const Cells& row : rows) {
        const double time = std::stod(row[column]), growth = program.growth(row)[f];
        // Only rows with both values positive have a logarithm to fit.
        if (time > 0 && growth > 0) {
          log_ratios += std::log(time / growth);
          ++fitted;
        }
      }
      ASSERT_GT(fitted, 0);
      // The geometric mean of the ratios: 2 and 8 give 4. On a logarithmic scale the factor only
      // shifts the curve up or down, and the mean distance is the shift with the least squares, as
      // the chart's fit rule says.
      const double scale = std::exp(log_ratios / fitted);
      std::vector<Point> theory;
      for (const Cells& row : rows) {
        const double growth = program.growth(row)[f];
        // Drawn wherever theory has a value, even in a row whose time was left out of the fit.
        if (growth > 0) theory.push_back(place.at(std::stod(row[0]), growth * scale));
      }
      expect_points(polyline(svg.one("s:polyline[@class='theory']", forms[f])), theory, name + " theory");
    }
  }
}

TEST(TableFiles, WhereTheMachineShowsChartsTheChartGrowsRowByRowIntoTheOneWritten) {
  for (const TableProgram& program : programs()) {
    SCOPED_TRACE(program.name);
    test_doubles::MemoryFolder plain_folder, folder;
    const ProgramRun plain = run(program, {}, plain_folder);
    std::vector<std::string> shown;
    const ProgramRun result = run(program, {"--svg", "t.svg"}, folder, &shown);
    ASSERT_EQ(result.status, 0) << result.screen_text();
    EXPECT_EQ(screen_dump(result), screen_dump(plain));
    ASSERT_EQ(shown.size(), program.rows) << "one chart after each row";
    // Chart number n has to hold exactly n points and n polyline vertices for each form, so no row
    // is skipped, drawn twice or drawn early.
    for (std::size_t rows = 1; rows <= shown.size(); ++rows) {
      const Svg svg(shown[rows - 1]);
      ASSERT_TRUE(svg.well_formed()) << shown[rows - 1];
      for (const std::string& form : program.forms) {
        const std::string drawn = "//s:g[@class='form'][@data-form='" + form + "']";
        EXPECT_EQ(svg.find(drawn + "/*[@class='point']").size(), rows) << form;
        EXPECT_EQ(polyline(svg.one(drawn + "/s:polyline[@class='measured']")).size(), rows) << form;
      }
    }
    EXPECT_EQ(shown.back(), folder.files["t.svg"]) << "the last chart shown is the chart written";
    // Without the option the charts are still shown, but nothing is written.
    std::vector<std::string> without_file;
    test_doubles::MemoryFolder empty_folder;
    run(program, {}, empty_folder, &without_file);
    EXPECT_EQ(without_file.size(), program.rows) << "shown also without --svg";
    EXPECT_TRUE(empty_folder.files.empty());
  }
}

// Runs compared: a program's CSV read back as its forms, in seconds, and two runs drawn on one
// chart where their files put them.
TEST(TableFiles, RunsReadBackFromTheirCsvAreComparedOnOneChart) {
  for (const TableProgram& program : programs()) {
    SCOPED_TRACE(program.name);
    test_doubles::MemoryFolder folder;
    ASSERT_EQ(run(program, {"--csv", "t.csv"}, folder).status, 0);
    // The file is read twice: by the test's own reader for the expected points, and by
    // read_csv_table, whose forms go into the chart.
    const std::vector<Cells> csv = csv_table(folder.files["t.csv"]);
    const tables::CsvTable table = tables::read_csv_table(folder.files["t.csv"]);
    ASSERT_EQ(table.problem, tables::CsvProblem::kNone);
    EXPECT_EQ(table.argument, csv[0][0]);
    ASSERT_EQ(table.forms.size(), program.forms.size());

    tables::Comparison comparison{.title = "T", .x_label = table.argument, .y_label = "s"};
    comparison.series = {{.name = "a gépe", .forms = table.forms}, {.name = "b gépe", .forms = table.forms}};
    // The second run is the first with its times multiplied by ten, so the two runs lie a decade
    // apart on the chart and can't be mistaken for each other.
    for (tables::ChartForm& form : comparison.series[1].forms) {
      for (tables::GrowthRow& row : form.rows) row.time *= 10;
    }
    const Svg svg(tables::svg_comparison(comparison));
    ASSERT_TRUE(svg.well_formed());
    const auto series = svg.find("//s:g[@class='series']");
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(svg.find("//s:g[@class='legend']").size(), 2 + program.forms.size()) << "each run, each form's shape";
    EXPECT_TRUE(svg.find("//s:polyline[@class='theory']").empty());
    // One placement serves both runs, since they share the axes.
    const Placement place(svg);
    for (std::size_t s = 0; s < series.size(); ++s) {
      EXPECT_EQ(Svg::attribute(series[s], "data-series"), comparison.series[s].name);
      const auto forms = svg.find("s:g[@class='form']", series[s]);
      ASSERT_EQ(forms.size(), program.forms.size());
      for (std::size_t f = 0; f < forms.size(); ++f) {
        // In the file each form has a pair of columns at the end, its time and then its seconds.
        // With nine columns and three forms the pairs start at column 3, so form 1 has its seconds
        // in 2 + 9 - 6 + 1 = 6.
        const std::size_t seconds = 2 * f + csv[0].size() - 2 * program.forms.size() + 1;
        std::vector<Point> expected;
        for (std::size_t r = 1; r < csv.size(); ++r) {
          const double time = std::stod(csv[r][seconds]) * (s == 0 ? 1 : 10);
          // A time of zero has no place on the logarithmic axis, so no point is expected for it.
          if (time > 0) expected.push_back(place.at(std::stod(csv[r][0]), time));
        }
        expect_points(polyline(svg.one("s:polyline[@class='measured']", forms[f])), expected, program.forms[f]);
      }
    }
  }
}

}  // namespace
