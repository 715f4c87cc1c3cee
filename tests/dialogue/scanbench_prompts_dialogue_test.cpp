// Scanbench's prompts: the sequence's length and listing, the degree of disorder and its mixing,
// the sought value; what each accepts and refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "dialogue/scanbench_run.h"
#include "scan/inversions.h"

namespace scanbench_test {
namespace {

// Two separate runs get the same typed answer and must agree element by element. Positions count
// from 1, and X0 must hold a copy of the sequence as soon as it is built.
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
    // The first element has no predecessor to measure from. The gap of at least 2 matters beyond
    // this test: it keeps X(k)+1 out of the sequence, which an absent sought value depends on.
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
  // 10 and 100001 lie just outside the accepted 11 and 100000. 4294967296 is 2^32, which would
  // wrap to 0 in 32 bits, and 12abc and 1e3 would pass if only their leading digits were read.
  for (const std::string bad : {"10", "100001", "abc", "-5", "4294967296", "12abc", "1e3"}) {
    SCOPED_TRACE(bad);
    // The valid 11 after the bad answer lets the step finish with 0; without it the input would
    // run out and the result would be 100.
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

// Where the stack holds fewer nested calls than the recursive forms make at 100000 elements
// (N + 1), the prompt offers what it holds and says why, in the machine's words, on the line
// under it.
TEST(ScanbenchConstruction, AStackThatHoldsLessBoundsTheLengthAndTheLineUnderThePromptSaysWhy) {
  const std::string prompt = "Sorozathossz [11..7999]:";
  const std::string why = "(Ennyit bír a verem.)";
  ScanRun r("8000\r7999\r");
  r.runner.machine.deepest_recursion = 8000;
  r.runner.machine.deepest_recursion_note = "(Ennyit bír a verem.)";
  r.program = std::make_unique<Scanbench>(r.runner.machine);
  EXPECT_EQ(r.run([](Scanbench& p) { p.SOROZATKESZIT(); }), 0);
  EXPECT_EQ(rows(r.at(0), 1, 3), (std::vector<std::string>{"", prompt, why}));
  EXPECT_EQ(r.at(0).where_x(), static_cast<int>(prompt.size()) + 1);
  EXPECT_EQ(r.at(0).where_y(), 2) << "the answer is typed after the prompt";
  EXPECT_EQ(rows(r.screen(), 2, 5), (std::vector<std::string>{prompt + "8000", why, prompt + "7999", why}));
  EXPECT_EQ(r.program->N, 7999u);
}

// Under the title screen and the length prompt, the listing ends in row 24.
TEST(ScanbenchConstruction, NinetyFiveElementsFillNineteenLinesAndWaitForAKey) {
  // 95 is the largest length that is listed: 19 lines of 5 take rows 6 to 24. The x answers the
  // key wait.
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
      // Each item takes 6 + 2 + 8 = 16 columns, so five fill an 80-column row exactly.
      std::snprintf(buf, sizeof buf, "%6d.:%8d", i, p.seq.X[i]);
      expected += buf;
    }
    EXPECT_EQ(testing_support::utf8_row(listed, 6 + line), expected) << "line " << line + 1;
  }
  // Column 16 is the last digit of the first value, column 6 the last digit of its position.
  EXPECT_EQ(listed.cell(16, 6).attr, 0x0F) << "the values stand out";
  EXPECT_EQ(listed.cell(6, 6).attr, 0x07) << "their positions do not";
  expect_key_wait(listed, "Space-re tovább.", 0x07);
  EXPECT_EQ(p.BILL, 'x');
}

// A 96th element would need a twentieth line. No key is supplied, so a wait would meet the end of
// the input and the result could not be 0.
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
  // A blank answer selects 1/N, here 1/11 because every case builds 11 elements.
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
    // A refused answer is followed by 0, so those cases must end with degree 0 whatever was typed
    // first.
    ScanRun r("11\r" + c.typed + (c.accepted ? "\r" : "\r0\r"));
    EXPECT_EQ(r.run([](Scanbench& p) {
      p.SOROZATKESZIT();
      p.KEVERES();
    }),
              0);
    std::vector<std::string> expected{kDegreePrompt11 + c.typed, "", "Keverés...OK.", ""};
    // A refusal adds an empty row and the repeated prompt after the first row, so 4 expected rows
    // become 6 and the comparison covers rows 4 to 9 instead of 4 to 7.
    if (!c.accepted) expected.insert(expected.begin() + 1, {"", kDegreePrompt11 + "0"});
    EXPECT_EQ(rows(r.screen(), 4, 3 + static_cast<int>(expected.size())), expected);
    EXPECT_DOUBLE_EQ(r.program->FOK, c.accepted ? c.degree : 0);
    // Negative zero compares equal to 0, so the check above cannot tell them apart; only the sign
    // bit can.
    EXPECT_FALSE(std::signbit(r.program->FOK)) << "-0 is 0";
  }
}

// Both mixings work on the same sequence. Degree 0 must leave it ascending, which is why the copy
// taken before it can still serve as the reference for degree 1.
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
    // The values are distinct and ascending, so a binary search gives a value's original position.
    // With 3, 7, 12 mixed into 7, 12, 3 the walk goes from 1 to 2 to 3 and back to 1.
    i = static_cast<std::uint32_t>(std::lower_bound(ascending.begin(), ascending.end(), mixed[i - 1]) -
                                   ascending.begin() + 1);
  } while (i != 1 && visited.size() <= 1000);
  // A smaller count would mean that the mixing split into several shorter cycles.
  EXPECT_EQ(visited.size(), 1000u);
  // The program's inversion count is held against a separate pair-by-pair count of the mixed
  // values.
  EXPECT_EQ(p.INVSZAM, scanbench::count_inversions_pairwise(mixed));
  // The comparison runs to MAXN, not just to 1000, so the unused tail must match too. ASSERT stops
  // at the first difference instead of reporting thousands.
  for (std::uint32_t k = 1; k <= scanbench::MAXN; ++k) ASSERT_EQ(p.X0[k], p.seq.X[k]) << "position " << k;
}

// Only i and I (igen), or y and Y of the English prompt, choose a value in the sequence; the
// position lies in the first third.
TEST(ScanbenchSoughtValue, KeyChoosesAPresentOrAnAbsentValue) {
  // The same string feeds the input and drives the loop, so each call must consume exactly one
  // key. The long runs of i and n give every permitted position a chance to turn up.
  const std::string keys = "iIn \rx0yYiiiiiiiinnnnnnnn";
  ScanRun r("11\r" + keys);
  std::set<std::uint32_t> positions;
  r.run([&](Scanbench& p) {
    p.SOROZATKESZIT();
    for (char key : keys) {
      SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(key));
      p.KERESETTVALASZT(p.seq.KERESETT);
      const std::string row = testing_support::utf8_row(r.screen(), r.screen().where_y() - 1);
      const bool present = key == 'i' || key == 'I' || key == 'y' || key == 'Y';
      std::uint32_t k = 0;
      for (std::uint32_t j = 1; j <= 11; ++j) {
        // A present value equals its element; an absent one is one more, so 13 is matched to an
        // element of 12. If nothing matches, k stays 0 and the assertion below fails.
        if (p.seq.X[j] == p.seq.KERESETT - (present ? 0 : 1)) k = j;
      }
      ASSERT_GE(k, 1u);
      // A third of 11, rounded down, is 3.
      EXPECT_LE(k, 3u);
      positions.insert(k);
      const std::string value = std::to_string(p.seq.KERESETT), at = std::to_string(k);
      // Enter leaves no mark on the screen, while the other keys, the space included, appear after
      // the question.
      const std::string echo = key == '\r' ? "" : std::string(1, key);
      EXPECT_EQ(row, "A keresettet megtaláljuk?" + echo + "  Mit:" + value +
                         (present ? ", sorszáma:" + at + "." : "=X(" + at + ")+1"));
      EXPECT_EQ(p.BILL, static_cast<std::uint8_t>(key));
    }
  });
  // Position 3 must occur as well as 1 and 2, so the choice reaches both ends of its range.
  EXPECT_EQ(positions, (std::set<std::uint32_t>{1, 2, 3}));
}

}  // namespace
}  // namespace scanbench_test
