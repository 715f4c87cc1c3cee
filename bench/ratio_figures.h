#pragma once
// The figures of one checked ratio from the repetitions of its two benchmarks: the ratio of
// their medians, which one slow repetition does not move, and the spread of the ratios
// repetition by repetition, which shows how far a single run could stray.
#include <optional>
#include <vector>

namespace bench {

struct RatioFigures {
  double median;  // median numerator time over median denominator time
  double least;   // the smallest and the largest ratio of one repetition to its pair
  double most;
  bool holds;  // the median lies within the bounds
};

double median(std::vector<double> values);

// Times of repetition k are paired with each other, as they are measured together. Nothing
// when either side has no time (a benchmark left out by a filter).
std::optional<RatioFigures> ratio_figures(const std::vector<double>& numerator, const std::vector<double>& denominator,
                                          double low, double high);

}  // namespace bench
