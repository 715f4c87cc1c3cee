// The figures the benchmark runner reports for a ratio: from the medians, with the spread of
// the paired repetitions, and whether the median lies within the bounds.
#include <gtest/gtest.h>

#include <vector>

#include "bench/ratio_figures.h"

namespace {

TEST(BenchMedian, TheMiddleValueOrTheMeanOfTheTwoMiddleOnes) {
  EXPECT_DOUBLE_EQ(bench::median({5, 1, 9, 3, 7}), 5);
  EXPECT_DOUBLE_EQ(bench::median({4, 1, 3, 2}), 2.5);
  EXPECT_DOUBLE_EQ(bench::median({8}), 8);
}

TEST(BenchRatioFigures, TheRatioOfTheMediansWhichOneStrayRepetitionDoesNotMove) {
  // Repetition 3 of the numerator ran while the machine was busy.
  const std::vector<double> numerator = {2.0, 2.2, 1.8, 9.0, 2.1};
  const std::vector<double> denominator = {10, 10, 9, 10, 11};
  const auto figures = bench::ratio_figures(numerator, denominator, 0.0, 0.3);
  ASSERT_TRUE(figures);
  EXPECT_DOUBLE_EQ(figures->median, 2.1 / 10);
  EXPECT_DOUBLE_EQ(figures->least, 2.1 / 11);
  EXPECT_DOUBLE_EQ(figures->most, 0.9);  // 9 / 10, the stray pair
  EXPECT_TRUE(figures->holds);
}

TEST(BenchRatioFigures, AMedianOutsideTheBoundsFailsOnEitherSide) {
  const std::vector<double> denominator = {1, 1, 1};
  struct Case {
    std::vector<double> numerator;
    bool holds;
  };
  const Case cases[] = {
      {{0.74, 0.75, 0.76}, true},   // the low bound itself holds
      {{0.72, 0.73, 2.00}, false},  // below, one repetition above
      {{1.33, 1.32, 1.40}, true},   // the high bound itself holds
      {{1.34, 1.35, 0.90}, false},  // above, one repetition within
  };
  for (const Case& c : cases) {
    const auto figures = bench::ratio_figures(c.numerator, denominator, 0.74, 1.33);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->holds, c.holds) << figures->median;
  }
}

TEST(BenchRatioFigures, NoFiguresWithoutTimesOnBothSides) {
  EXPECT_FALSE(bench::ratio_figures({}, {1.0}, 0, 1));
  EXPECT_FALSE(bench::ratio_figures({1.0}, {}, 0, 1));
}

}  // namespace
