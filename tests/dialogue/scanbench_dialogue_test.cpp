#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/console.h"
#include "platform/random.h"
#include "scan/inversions.h"
#include "scan/scanbench.h"
#include "support/program_run.h"
#include "testing/controlled_clock.h"
#include "testing/memory_folder.h"
#include "testing/recording_launcher.h"
#include "testing/test_backend.h"

namespace {

using scanbench::Scanbench;
using test_doubles::ControlledClock;

// Piped keys, and the given clock.
testing_support::RunOptions scan_options(std::string typed, platform::Clock& clock) {
  testing_support::RunOptions options;
  options.typed = std::move(typed);
  options.keyboard = test_doubles::TestBackend::Keyboard::piped;
  options.clock = &clock;
  return options;
}

// Scanbench in process, with a clock that advances one hundredth a reading: every form
// then makes 99 runs in 101 hundredths.
struct ScanRun {
  explicit ScanRun(std::string typed) : runner(scan_options(std::move(typed), clock)) {}

  // Runs a part of the program, or all of it: its status, 0 for a part that returns.
  template <class Part>
  int run(Part part) {
    return runner.run([&](platform::Machine&) { return part(*program); });
  }
  int run() {
    return run([](Scanbench& p) { return p.run(); });
  }
  const platform::Screen& screen() const { return runner.console.screen(); }
  // The screen while the program waited for byte k of the script.
  const platform::Screen& at(std::size_t k) const { return keyboard.key_waits.at(k); }

  ControlledClock clock{0, 1};
  testing_support::ProgramRunner runner;
  test_doubles::TestBackend& keyboard = runner.backend;
  std::unique_ptr<Scanbench> program = std::make_unique<Scanbench>(runner.machine);
};

std::vector<std::string> rows(const platform::Screen& screen, int from, int to) {
  std::vector<std::string> out;
  for (int y = from; y <= to; ++y) out.push_back(testing_support::utf8_row(screen, y));
  return out;
}

std::string text(const platform::Screen& screen) {
  std::string out;
  for (const std::string& row : rows(screen, 1, 25)) out += row + "\n";
  return out;
}

// What a user types, with the place of each key whose wait a test looks at.
struct Script {
  std::string typed;
  // Appends keys; returns the index of the last one.
  std::size_t then(std::string_view keys) {
    typed += keys;
    return typed.size() - 1;
  }
};

const std::string kLengthPrompt = "Sorozathossz [11..100000]:";
const std::string kDegreePrompt11 = "Rendezetlenségi fok (0..1; ajánlott:0.09091):";

// The key prompts stand at column 35 of the last row, the cursor right after them.
void expect_key_wait(const platform::Screen& screen, std::string_view prompt, std::uint8_t attr) {
  EXPECT_EQ(testing_support::utf8_row(screen, 25), std::string(34, ' ') + std::string(prompt));
  EXPECT_EQ(screen.cell(35, 25).attr, attr);
  EXPECT_EQ(screen.where_y(), 25);
  const auto letters = std::count_if(prompt.begin(), prompt.end(), [](char c) { return (c & 0xC0) != 0x80; });
  EXPECT_EQ(screen.where_x(), 35 + letters);
}

TEST(ScanbenchConstruction, SameAnswersBuildTheSameAscendingSequence) {
  ScanRun first("50\r"), second("50\r");
  first.run([](Scanbench& p) { p.SOROZATKESZIT(); });
  second.run([](Scanbench& p) { p.SOROZATKESZIT(); });
  const Scanbench& p = *first.program;
  EXPECT_EQ(p.N, 50u);
  EXPECT_EQ(p.NSZOV, "50");
  EXPECT_LT(p.seq.X[1], 50);
  for (std::uint32_t i = 1; i <= 50; ++i) {
    EXPECT_EQ(p.seq.X[i], second.program->seq.X[i]) << "position " << i;
    EXPECT_EQ(p.X0[i], p.seq.X[i]) << "position " << i;
    if (i > 1) {
      EXPECT_GE(p.seq.X[i] - p.seq.X[i - 1], 2) << "position " << i;
      EXPECT_LE(p.seq.X[i] - p.seq.X[i - 1], 11) << "position " << i;
    }
  }
  EXPECT_EQ(p.seq.X[51], 0) << "nothing beyond N";
}

// Every refused answer brings the prompt back on a line of its own; only the end of the
// input ends the program.
TEST(ScanbenchConstruction, LengthPromptAsksAgainOnEveryBadAnswer) {
  for (const std::string bad : {"10", "100001", "abc", "-5", "4294967296", "12abc", "1e3"}) {
    SCOPED_TRACE(bad);
    ScanRun r(bad + "\r11\r");
    EXPECT_EQ(r.run([](Scanbench& p) { p.SOROZATKESZIT(); }), 0);
    EXPECT_EQ(rows(r.screen(), 2, 5), (std::vector<std::string>{kLengthPrompt + bad, "", kLengthPrompt + "11", ""}));
    EXPECT_EQ(r.program->N, 11u);
  }
  ScanRun blank("  \r\r 100000 17\r");
  EXPECT_EQ(blank.run([](Scanbench& p) { p.SOROZATKESZIT(); }), 0);
  EXPECT_EQ(rows(blank.screen(), 2, 5), (std::vector<std::string>{kLengthPrompt, "", " 100000 17", ""}))
      << "blank lines are no answer: the number is read on";
  EXPECT_EQ(blank.program->N, 100000u) << "the rest of its line is dropped";
  ScanRun none("abc\r");
  EXPECT_EQ(none.run([](Scanbench& p) { p.SOROZATKESZIT(); }), 100) << "the input ended";
}

// Under the title screen and the length prompt, the listing ends in row 24.
TEST(ScanbenchConstruction, NinetyFiveElementsFillNineteenLinesAndWaitForAKey) {
  ScanRun r("95\rx");
  EXPECT_EQ(r.run(), 100) << "the input ends after the key";
  const platform::Screen& listed = r.at(3);
  EXPECT_EQ(testing_support::utf8_row(listed, 5), std::string(35, ' ') + "A sorozat");
  const Scanbench& p = *r.program;
  for (int line = 0; line < 19; ++line) {
    std::string expected;
    for (int item = 1; item <= 5; ++item) {
      const int i = line * 5 + item;
      char buf[32];
      std::snprintf(buf, sizeof buf, "%6d.:%8d", i, p.seq.X[i]);
      expected += buf;
    }
    EXPECT_EQ(testing_support::utf8_row(listed, 6 + line), expected) << "line " << line + 1;
  }
  EXPECT_EQ(listed.cell(16, 6).attr, 0x0F) << "the values stand out";
  EXPECT_EQ(listed.cell(6, 6).attr, 0x07) << "their positions do not";
  expect_key_wait(listed, "Space-re tovább.", 0x07);
  EXPECT_EQ(p.BILL, 'x');
}

TEST(ScanbenchConstruction, NinetySixElementsAreNotListedAndNothingWaits) {
  ScanRun r("96\r");
  EXPECT_EQ(r.run([](Scanbench& p) {
    p.SOROZATKESZIT();
    p.SOROZATKIIR("A sorozat");
  }),
            0);
  EXPECT_EQ(rows(r.screen(), 3, 6), (std::vector<std::string>{"", std::string(35, ' ') + "A sorozat", "", ""}));
  EXPECT_EQ(r.screen().where_y(), 5);
}

TEST(ScanbenchDegree, AnswersAcceptedAndRefused) {
  struct Case {
    std::string typed;
    bool accepted;
    double degree;
  };
  const Case cases[] = {
      {"", true, 1.0 / 11},
      {"0,5", false, 0},
      {"1", true, 1},
      {"-0.1", false, 0},
      {"1.1", false, 0},
      {"1e-1", true, 0.1},
      {" 0.5", true, 0.5},
      {"abc", false, 0},
      {"+0.25", true, 0.25},
      {"\t0.5 \t", true, 0.5},
      {"\t", true, 1.0 / 11},
      {"0.\t5", false, 0},
      // A real as a literal is written: digits on both sides of a point, no word for a number.
      {"5.", false, 0},
      {".5", false, 0},
      {"0.5e", false, 0},
      {"2E-1", true, 0.2},
      {"-0", true, 0},
      {"+-0.5", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
      {"0x0.8", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("answer \"" + c.typed + "\"");
    ScanRun r("11\r" + c.typed + (c.accepted ? "\r" : "\r0\r"));
    EXPECT_EQ(r.run([](Scanbench& p) {
      p.SOROZATKESZIT();
      p.KEVERES();
    }),
              0);
    std::vector<std::string> expected{kDegreePrompt11 + c.typed, "", "Keverés...OK.", ""};
    if (!c.accepted) expected.insert(expected.begin() + 1, {"", kDegreePrompt11 + "0"});
    EXPECT_EQ(rows(r.screen(), 4, 3 + static_cast<int>(expected.size())), expected);
    EXPECT_DOUBLE_EQ(r.program->FOK, c.accepted ? c.degree : 0);
    EXPECT_FALSE(std::signbit(r.program->FOK)) << "-0 is 0";
  }
}

TEST(ScanbenchDegree, NoneExchangesNothingAndOneLeavesNoElementInItsPlace) {
  ScanRun r("1000\r0\r1\r");
  std::vector<std::int32_t> ascending, once;
  r.run([&](Scanbench& p) {
    p.SOROZATKESZIT();
    ascending.assign(&p.seq.X[1], &p.seq.X[1] + 1000);
    p.KEVERES();
    once.assign(&p.seq.X[1], &p.seq.X[1] + 1000);
    EXPECT_EQ(p.INVSZAM, 0u);
    p.KEVERES();
  });
  EXPECT_EQ(once, ascending);
  const Scanbench& p = *r.program;
  std::vector<std::int32_t> mixed(&p.seq.X[1], &p.seq.X[1] + 1000);
  // One cycle through all positions: from each element to the one now in its place.
  std::set<std::uint32_t> visited;
  std::uint32_t i = 1;
  do {
    visited.insert(i);
    EXPECT_NE(mixed[i - 1], ascending[i - 1]) << "position " << i;
    i = static_cast<std::uint32_t>(std::lower_bound(ascending.begin(), ascending.end(), mixed[i - 1]) -
                                   ascending.begin() + 1);
  } while (i != 1 && visited.size() <= 1000);
  EXPECT_EQ(visited.size(), 1000u);
  EXPECT_EQ(p.INVSZAM, scanbench::count_inversions_pairwise(mixed));
  for (std::uint32_t k = 1; k <= scanbench::MAXN; ++k) ASSERT_EQ(p.X0[k], p.seq.X[k]) << "position " << k;
}

// Only i and I choose a value in the sequence; the position lies in the first third.
TEST(ScanbenchSoughtValue, KeyChoosesAPresentOrAnAbsentValue) {
  const std::string keys = "iIn \rx0iiiiiiiinnnnnnnn";
  ScanRun r("11\r" + keys);
  std::set<std::uint32_t> positions;
  r.run([&](Scanbench& p) {
    p.SOROZATKESZIT();
    for (char key : keys) {
      SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(key));
      p.KERESETTVALASZT(p.seq.KERESETT);
      const std::string row = testing_support::utf8_row(r.screen(), r.screen().where_y() - 1);
      const bool present = key == 'i' || key == 'I';
      std::uint32_t k = 0;
      for (std::uint32_t j = 1; j <= 11; ++j) {
        if (p.seq.X[j] == p.seq.KERESETT - (present ? 0 : 1)) k = j;
      }
      ASSERT_GE(k, 1u);
      EXPECT_LE(k, 3u);
      positions.insert(k);
      const std::string value = std::to_string(p.seq.KERESETT), at = std::to_string(k);
      const std::string echo = key == '\r' ? "" : std::string(1, key);
      EXPECT_EQ(row, "A keresettet megtaláljuk?" + echo + "  Mit:" + value +
                         (present ? ", sorszáma:" + at + "." : "=X(" + at + ")+1"));
      EXPECT_EQ(p.BILL, static_cast<std::uint8_t>(key));
    }
  });
  EXPECT_EQ(positions, (std::set<std::uint32_t>{1, 2, 3}));
}

TEST(ScanbenchTitles, OrderDegreeInTheSortingTitle) {
  struct Case {
    std::uint32_t n;
    std::uint64_t inversions;
    std::string title;
  };
  for (const Case& c :
       {Case{50, 612, "Maximumkiválasztásos rendezés (N:50,invSzám:612,rendFok:50.0%)."},
        Case{11, 0, "Maximumkiválasztásos rendezés (N:11,invSzám:0,rendFok:0.0%)."},
        Case{100000, 4999950000, "Maximumkiválasztásos rendezés (N:100000,invSzám:4999950000,rendFok:100.0%)."}}) {
    EXPECT_EQ(platform::cp852_to_utf8(scanbench::sort_title(c.n, c.inversions)), c.title);
  }
}

// The two result blocks of a form: with the clock one hundredth a reading, 99 runs in
// 101 hundredths.
std::vector<std::string> results(const std::string& iterative, const std::string& recursive, const std::string& loops) {
  return {"Iterációval: " + iterative, "  Ideje: 1.02020    CiklusSzám:" + loops, "Rekurzióval: " + recursive,
          "  Ideje: 1.02020    CiklusSzám:" + loops};
}

std::vector<std::string> title_and(const std::string& title, std::vector<std::string> rest) {
  rest.insert(rest.begin(), title);
  return rest;
}

// Three sought values, a repeated pass in each of the first two demonstrations, the
// recommended degree, then degree 1 for the sorts.
TEST(ScanbenchRun, FiveDemonstrationsWithTheirListings) {
  Script script;
  script.then("11\r");
  const auto listing = script.then(" ");
  const auto decision_found = script.then("ix");
  const auto decision_absent = script.then("n ");
  const auto search_absent = script.then("nx");
  const auto search_found = script.then("i ");
  const auto halving = script.then("i ");
  const auto selection = script.then("\r ");
  script.then("1\r");
  const auto mixed = script.then(" ");
  const auto by_iteration = script.then(" ");
  const auto by_recursion = script.then(" ");
  const auto sorted = script.then(" ");
  ScanRun r(script.typed);
  ASSERT_EQ(r.run(), 0) << text(r.screen());

  const std::vector<std::string> ascending{
      "     1.:       8     2.:      11     3.:      22     4.:      32     5.:      35",
      "     6.:      46     7.:      57     8.:      61     9.:      69    10.:      74",
      "    11.:      76",
  };
  std::vector<std::string> expected{std::string(30, ' ') + "Iteráció - rekurzió.", "", kLengthPrompt + "11", "",
                                    std::string(35, ' ') + "A sorozat"};
  expected.insert(expected.end(), ascending.begin(), ascending.end());
  EXPECT_EQ(rows(r.at(listing), 1, 8), expected) << text(r.at(listing));
  EXPECT_EQ(r.at(listing).cell(31, 1).attr, 0x0F) << "the title stands out";
  expect_key_wait(r.at(listing), "Space-re tovább.", 0x07);

  const std::string decision = std::string(27, ' ') + "Lineáris eldöntés (N:11).";
  const std::string search = std::string(28, ' ') + "Lineáris keresés (N:11).";
  const std::string question = "A keresettet megtaláljuk?";
  struct Pass {
    std::size_t key;
    std::string title, choice;
    std::vector<std::string> shown;
  };
  const Pass passes[] = {
      {decision_found, decision, "i  Mit:11, sorszáma:2.", results("TRUE", "TRUE", "    10")},
      {decision_absent, decision, "n  Mit:9=X(1)+1", results("FALSE", "FALSE", "    12")},
      // The position stays as the last search that found something left it: none yet.
      {search_absent, search, "n  Mit:9=X(1)+1", results("FALSE sorszám:0", "FALSE sorszám:0", "    12")},
      {search_found, search, "i  Mit:11, sorszáma:2.", results("TRUE sorszám:2", "TRUE sorszám:2", "    10")},
      // Halving probes 6 and 3.
      {halving, std::string(25, ' ') + "Logaritmikus eldöntés (N:11).", "i  Mit:22, sorszáma:3.",
       results("TRUE", "TRUE", "     2")},
  };
  for (const Pass& pass : passes) {
    SCOPED_TRACE(pass.title + " " + pass.choice);
    const platform::Screen& screen = r.at(pass.key);
    std::vector<std::string> shown = title_and(pass.title, {"", question + pass.choice});
    shown.insert(shown.end(), pass.shown.begin(), pass.shown.end());
    shown.push_back("");
    EXPECT_EQ(rows(screen, 1, 8), shown) << text(screen);
    EXPECT_EQ(screen.cell(28, 1).attr, 0x0F);
    expect_key_wait(screen, "Space-re kilép.", 0x0F);
  }

  std::vector<std::string> selected{std::string(27, ' ') + "Maximumkiválasztás (N:11).", "", kDegreePrompt11, "",
                                    "Keverés...OK."};
  const auto selection_results = results("11", "11", "    11");
  selected.insert(selected.end(), selection_results.begin(), selection_results.end());
  EXPECT_EQ(rows(r.at(selection), 1, 9), selected) << text(r.at(selection));

  // 28 of the 55 pairs inverted; each sort of the restored copy 99 times in 101 hundredths,
  // less the 1 of as many copies alone.
  const std::string title = std::string(9, ' ') + "Maximumkiválasztásos rendezés (N:11,invSzám:28,rendFok:50.9%).";
  EXPECT_EQ(rows(r.at(mixed), 1, 7),
            (std::vector<std::string>{
                title,
                "",
                std::string(32, ' ') + "A kevert sorozat",
                "     1.:      69     2.:      35     3.:      32     4.:      11     5.:       8",
                "     6.:      76     7.:      74     8.:      46     9.:      57    10.:      61",
                "    11.:      22",
                "",
            }))
      << text(r.at(mixed));
  const struct {
    std::size_t key;
    std::string line, result;
  } sorts[] = {{by_iteration, "Iteratív rendezés ... OK.", std::string(30, ' ') + "Eredmény -- Iteráció"},
               {by_recursion, "Rekurzív rendezés ... OK.", std::string(30, ' ') + "Eredmény -- Rekurzió"}};
  for (const auto& sort : sorts) {
    std::vector<std::string> shown{title, "", sort.line, "", sort.result};
    shown.insert(shown.end(), ascending.begin(), ascending.end());
    EXPECT_EQ(rows(r.at(sort.key), 1, 8), shown) << text(r.at(sort.key));
    expect_key_wait(r.at(sort.key), "Space-re tovább.", 0x07);
  }
  EXPECT_EQ(rows(r.at(sorted), 1, 7),
            (std::vector<std::string>{title, "", "Iterációval:", "  Ideje: 1.01010    CiklusSzám:    55",
                                      "Rekurzióval:", "  Ideje: 1.01010    CiklusSzám:    65", ""}))
      << text(r.at(sorted));
  expect_key_wait(r.at(sorted), "Space-re kilép.", 0x0F);

  // Space there ends the program after one line end, which scrolls the last row up.
  EXPECT_EQ(r.keyboard.key_waits.size(), script.typed.size());
  EXPECT_EQ(rows(r.screen(), 2, 6),
            (std::vector<std::string>{"Iterációval:", "  Ideje: 1.01010    CiklusSzám:    55",
                                      "Rekurzióval:", "  Ideje: 1.01010    CiklusSzám:    65", ""}));
  EXPECT_EQ(r.screen().where_y(), 25);
  EXPECT_EQ(r.screen().where_x(), 1);
}

// Longer than a screen: no listing and no key wait for one; both sorting lines stay under the
// title, with the counts of 200 elements.
TEST(ScanbenchRun, FiveDemonstrationsWithoutListings) {
  Script script;
  script.then("200\r");
  const auto decision = script.then("n ");
  script.then("i i ");
  const auto selection = script.then("\r ");
  const auto sorted = script.then("\r ");
  ScanRun r(script.typed);
  ASSERT_EQ(r.run(), 0) << text(r.screen());
  EXPECT_EQ(testing_support::utf8_row(r.at(decision), 1), std::string(27, ' ') + "Lineáris eldöntés (N:200).");
  EXPECT_EQ(rows(r.at(decision), 4, 7), results("FALSE", "FALSE", "   201"));
  EXPECT_EQ(rows(r.at(selection), 3, 5),
            (std::vector<std::string>{"Rendezetlenségi fok (0..1; ajánlott:0.00500):", "", "Keverés...OK."}));
  const platform::Screen& screen = r.at(sorted);
  EXPECT_TRUE(testing_support::utf8_row(screen, 1).find("Maximumkiválasztásos rendezés (N:200,invSzám:") !=
              std::string::npos)
      << text(screen);
  EXPECT_EQ(rows(screen, 2, 11),
            (std::vector<std::string>{"", "Iteratív rendezés ... OK.", "", "Rekurzív rendezés ... OK.", "",
                                      "Iterációval:", "  Ideje: 1.01010    CiklusSzám: 19900",
                                      "Rekurzióval:", "  Ideje: 1.01010    CiklusSzám: 20099", ""}))
      << text(screen);
}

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
