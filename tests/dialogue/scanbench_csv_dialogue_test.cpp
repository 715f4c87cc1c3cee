// Scanbench's measured forms as a CSV file: its rows against the screens, the seconds' digits,
// the file named on the command line and a failed write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/scanbench_run.h"

namespace scanbench_test {
namespace {

// The measured forms as a CSV file. Two passes of most demonstrations; the maximum
// selection at the recommended degree and at none, the sorts at 1 and at the recommended.
struct CsvRun {
  struct Pass {
    std::string_view keys;
    std::string number;  // within its demonstration
    std::string degree;  // of disorder, as typed or recommended (1/11)
  };
  static inline const Pass kPasses[] = {{"ix", "1", ""},           {"n ", "2", ""},
                                        {"i ", "1", ""},           {"n ", "1", ""},
                                        {"\rx", "1", "0.0909091"}, {"0\r ", "2", "0"},
                                        {"1\r   x", "1", "1"},     {"\r    ", "2", "0.0909091"}};
  CsvRun() {
    script.then("11\r ");
    for (const Pass& pass : kPasses) pass_ends.push_back(script.then(pass.keys));
  }
  Script script;
  std::vector<std::size_t> pass_ends;  // the key that ends each pass
};

// The clock goes on by one to three hundredths a reading, changing at every key, so that the
// times differ from pass to pass and from sort to sort.
void step_by_key(ScanRun& run) {
  run.clock.set_step(static_cast<std::uint32_t>(1 + run.keyboard.key_waits.size() % 3));
}

const std::string kCsvHeader =
    "Bemutató,Menet,Alak,N,Rendezetlenségi fok,Keresett,Benne van,Eredmény,Ideje,Ideje (s),CiklusSzám,invSzám,"
    "rendFok\r\n";
constexpr std::size_t kHundredthsColumn = 8, kSecondsColumn = 9;

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string joined(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) line += (line.empty() ? "" : ",") + cell;
  return line;
}

// Seconds of six significant digits and the same time in hundredths with five decimals agree
// within the rounding of both.
void expect_same_time(const std::string& seconds, const std::string& hundredths) {
  const double shown = std::stod(hundredths);
  EXPECT_NEAR(std::stod(seconds) * 100, shown, 0.5e-5 + 5e-6 * std::abs(shown)) << seconds << " s, " << hundredths;
}

// The file without its seconds column, each of whose cells is first checked against the
// hundredths beside it.
std::string without_seconds(const std::string& csv) {
  std::string rest;
  for (const std::string& line : split(csv, '\n')) {
    if (line.empty()) continue;
    std::vector<std::string> cells = split(line.substr(0, line.size() - 1), ',');
    if (cells.size() <= kSecondsColumn) return "(short row) " + line;
    if (!rest.empty()) {
      expect_same_time(cells[kSecondsColumn], cells[kHundredthsColumn]);
    }
    cells.erase(cells.begin() + kSecondsColumn);
    rest += joined(cells) + "\r\n";
  }
  return rest;
}

// The text after `label` in a line, up to the next blank after it.
std::string after(std::string_view line, std::string_view label) {
  std::size_t at = line.find(label);
  if (at == std::string_view::npos) return "(no " + std::string(label) + ")";
  at = line.find_first_not_of(' ', at + label.size());
  return std::string(line.substr(at, line.find(' ', at) - at));
}

// The sought value and whether it is in the sequence, as the question's line shows them:
// "Mit:6, sorszáma:3." for a value of the sequence, "Mit:7=X(3)+1" for one that is not.
std::string sought_cells(const platform::Screen& screen) {
  for (int y = 2; y < platform::Screen::kRows; ++y) {
    const std::string line = testing_support::utf8_row(screen, y);
    const std::size_t at = line.find("Mit:");
    if (at == std::string::npos) continue;
    const std::string value = line.substr(at + 4, line.find_first_of(",=", at) - at - 4);
    return value + "," + (line.find(", sorszáma:") != std::string::npos ? "TRUE" : "FALSE");
  }
  return ",";
}

// The CSV rows of the forms a pass's last screen shows, but for their seconds: the title's
// name and N, for the sorts also its inversions and order degree; the pass's number and
// degree; the sought value; each form's result, time and loop count.
std::string shown_rows(const platform::Screen& screen, const CsvRun::Pass& pass) {
  std::string title = testing_support::utf8_row(screen, 1);
  title.erase(0, title.find_first_not_of(' '));
  const std::size_t open = title.find(" (N:");
  // N, and for the sorts "invSzám:28" and "rendFok:50.9%".
  std::vector<std::string> figures = split(title.substr(open + 4, title.size() - open - 6), ',');
  figures.resize(3);
  std::string sort_cells;
  for (std::string& figure : {std::ref(figures[1]), std::ref(figures[2])}) {
    figure = figure.substr(std::min(figure.size(), figure.find(':') + 1));
    sort_cells += "," + figure.substr(0, figure.find('%'));
  }
  std::string rows;
  for (int y = 2; y < platform::Screen::kRows; ++y) {
    const std::string line = testing_support::utf8_row(screen, y);
    for (const std::string form : {"Iterációval", "Rekurzióval"}) {
      if (!line.starts_with(form + ":")) continue;
      const std::string result = line.substr(std::min(line.size(), form.size() + 2));
      const std::string time_line = testing_support::utf8_row(screen, y + 1);
      rows += joined({title.substr(0, open), pass.number, form, figures[0], pass.degree, sought_cells(screen), result,
                      after(time_line, "Ideje:"), after(time_line, "CiklusSzám:")}) +
              sort_cells + "\r\n";
    }
  }
  return rows;
}

// Every cell's character and attribute, and the cursor.
std::string dump(const platform::Screen& screen) {
  std::string out;
  for (int y = 1; y <= platform::Screen::kRows; ++y) {
    for (int x = 1; x <= platform::Screen::kCols; ++x) {
      out += static_cast<char>(screen.cell(x, y).ch);
      out += static_cast<char>(screen.cell(x, y).attr);
    }
  }
  return out + std::to_string(screen.where_x()) + "," + std::to_string(screen.where_y());
}

// The file holds, at the end of each pass, exactly the rows of the passes so far; the first
// sort's row is there while the user looks at the second sort's result.
TEST(ScanbenchCsv, EachMeasuredFormIsARowWithTheScreensFiguresAsSoonAsItIsMeasured) {
  const CsvRun passes;
  test_doubles::MemoryFolder folder;
  ScanRun r(passes.script.typed);
  std::vector<std::string> on_disk;  // on_disk[k]: the file before key k was read
  r.keyboard.on_key_wait = [&] {
    step_by_key(r);
    on_disk.push_back(folder.files["mérés eredménye.csv"]);
  };
  r.program->write_rows_to(folder, "mérés eredménye.csv");
  ASSERT_EQ(r.run(), 0) << text(r.screen());

  std::string expected = without_seconds(kCsvHeader), shown;
  std::set<std::string> times;
  for (std::size_t k = 0; k < passes.pass_ends.size(); ++k) {
    const std::size_t end = passes.pass_ends[k];
    SCOPED_TRACE(text(r.at(end)));
    shown = shown_rows(r.at(end), CsvRun::kPasses[k]);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 2);
    expected += shown;
    EXPECT_EQ(without_seconds(on_disk.at(end)), expected);
    for (const std::string& row : split(shown, '\n')) {
      if (!row.empty()) times.insert(split(row, ',').at(kHundredthsColumn));
    }
  }
  EXPECT_TRUE(folder.files["mérés eredménye.csv"].starts_with(kCsvHeader));
  EXPECT_EQ(without_seconds(folder.files["mérés eredménye.csv"]), expected);
  EXPECT_GE(times.size(), 5u) << "times that differ, so that a row with another row's time would show";
  // While the last pass lists the recursive sort's result, only the iterative sort's row is there.
  const std::string iterative_sort = shown.substr(0, shown.find('\n') + 1);
  EXPECT_EQ(without_seconds(on_disk.at(passes.pass_ends.back() - 1)),
            expected.substr(0, expected.size() - shown.size()) + iterative_sort);
}

// A clock that goes on by one hundredth every `readings_per_hundredth` readings.
class SlowClock final : public platform::Clock {
 public:
  std::uint32_t hundredths_of_day() override { return readings_++ / readings_per_hundredth; }
  std::uint32_t tick_ms() override { return 4711; }
  std::uint32_t readings_per_hundredth = 1000;

 private:
  std::uint32_t readings_ = 0;
};

std::size_t significant_digits(const std::string& number) {
  const std::string mantissa = number.substr(0, number.find('e'));
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string::npos) return 0;
  return static_cast<std::size_t>(
      std::count_if(mantissa.begin() + static_cast<long>(first), mantissa.end(), [](char c) { return c != '.'; }));
}

// Forms of a hundred thousand runs a second: the screen's five decimals of hundredths show three
// digits of their time, the file six.
TEST(ScanbenchCsv, TheSecondsKeepTheDigitsThatTheScreensHundredthsRoundAway) {
  Script script;
  script.then("11\r i i i \r ");
  const std::size_t sorts = script.then("\r") + 1;  // the restoring copies run at a hundredth a reading
  script.then("    ");
  SlowClock clock;
  testing_support::ProgramRunner runner(scan_options(script.typed, clock));
  test_doubles::TestBackend& keyboard = runner.backend;
  keyboard.on_key_wait = [&] {
    if (keyboard.key_waits.size() == sorts) clock.readings_per_hundredth = 1;
  };
  test_doubles::MemoryFolder folder;
  auto program = std::make_unique<Scanbench>(runner.machine);
  program->write_rows_to(folder, "t.csv");
  ASSERT_EQ(program->run(), 0);

  const std::vector<std::string> lines = split(folder.files["t.csv"], '\n');
  ASSERT_EQ(lines.size(), 1 + 10 + 1u) << folder.files["t.csv"];
  for (std::size_t row = 1; row <= 8; ++row) {
    const std::vector<std::string> cells = split(lines[row], ',');
    SCOPED_TRACE(lines[row]);
    EXPECT_EQ(cells.at(kHundredthsColumn).substr(0, 5), "0.001");
    EXPECT_EQ(significant_digits(cells.at(kSecondsColumn)), 6u);
    expect_same_time(cells.at(kSecondsColumn), cells.at(kHundredthsColumn));
  }
}

TEST(ScanbenchCsv, TheScreensAreTheSameWithAndWithoutTheFile) {
  const CsvRun passes;
  test_doubles::MemoryFolder folder;
  ScanRun plain(passes.script.typed), with_file(passes.script.typed);
  plain.keyboard.on_key_wait = [&] { step_by_key(plain); };
  with_file.keyboard.on_key_wait = [&] { step_by_key(with_file); };
  with_file.program->write_rows_to(folder, "t.csv");
  EXPECT_EQ(plain.run(), 0);
  EXPECT_EQ(with_file.run(), 0);
  ASSERT_EQ(with_file.keyboard.key_waits.size(), plain.keyboard.key_waits.size());
  for (std::size_t k = 0; k < plain.keyboard.key_waits.size(); ++k) {
    EXPECT_EQ(dump(with_file.at(k)), dump(plain.at(k))) << "before key " << k << "\n" << text(with_file.at(k));
  }
  EXPECT_EQ(dump(with_file.screen()), dump(plain.screen()));
}

TEST(ScanbenchCsv, TheCommandLineNamesTheFile) {
  const CsvRun passes;
  auto run = [&](std::vector<std::string> arguments, test_doubles::MemoryFolder& folder) {
    testing_support::RunOptions options;
    options.typed = passes.script.typed;
    options.arguments = std::move(arguments);
    options.file_options = {"--csv"};
    options.folder = &folder;
    return testing_support::run_program(scanbench::run, options);
  };
  test_doubles::MemoryFolder none, named;
  const testing_support::ProgramRun plain = run({}, none);
  const testing_support::ProgramRun with_file = run({"--csv", "mérés eredménye.csv"}, named);
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(with_file.status, 0);
  EXPECT_TRUE(none.files.empty());
  const std::string csv = named.files["mérés eredménye.csv"];
  EXPECT_TRUE(csv.starts_with(kCsvHeader)) << csv;
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 17) << csv;
  EXPECT_EQ(dump(with_file.screen), dump(plain.screen));

  // A name that cannot be created stops the program before it asks anything.
  test_doubles::MemoryFolder folder;
  folder.fail_create("t.csv", 5);
  const testing_support::ProgramRun denied = run({"--csv", "t.csv"}, folder);
  EXPECT_EQ(denied.status, 5);
  EXPECT_TRUE(denied.row(1).starts_with("Runtime error 5 at $")) << denied.screen_text();
  EXPECT_EQ(denied.rows(2, 25), std::vector<std::string>(24)) << denied.screen_text();
}

// A disk that fills at a row: what the screen showed of the pass stays, the stop right below;
// a row goes to the file before the screen shows it.
TEST(ScanbenchCsv, AFailedWriteIsAnErrorStopBelowWhatTheScreenShowed) {
  const CsvRun passes;
  test_doubles::MemoryFolder whole;
  ScanRun full(passes.script.typed);
  full.program->write_rows_to(whole, "t.csv");
  ASSERT_EQ(full.run(), 0);
  const std::string csv = whole.files["t.csv"];
  // The end of each line of the file.
  std::vector<std::size_t> ends;
  for (std::size_t at = csv.find('\n'); at != std::string::npos; at = csv.find('\n', at + 1)) ends.push_back(at + 1);

  const struct {
    std::size_t row;       // of the file, the header being 0
    std::size_t pass_end;  // the key at the end of the row's pass
    int rows_kept;         // of that pass's last screen
  } cases[] = {
      {2, passes.pass_ends[0], 5},   // the recursive linear decision: the file first, so under the iterative one
      {13, passes.pass_ends[6], 1},  // the iterative sort: under the title shown after its listing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row);
    test_doubles::MemoryFolder folder;
    folder.fill_disk_after(ends[c.row] - 1);
    ScanRun r(passes.script.typed);
    r.program->write_rows_to(folder, "t.csv");
    EXPECT_EQ(r.run(), 101);
    const platform::Screen& before = full.at(c.pass_end);
    EXPECT_EQ(rows(r.screen(), 1, c.rows_kept), rows(before, 1, c.rows_kept)) << text(r.screen());
    EXPECT_TRUE(testing_support::utf8_row(r.screen(), c.rows_kept + 1).starts_with("Runtime error 101 at $"))
        << text(r.screen());
    EXPECT_EQ(rows(r.screen(), c.rows_kept + 2, 25), std::vector<std::string>(24 - c.rows_kept)) << text(r.screen());
  }
}

}  // namespace
}  // namespace scanbench_test
