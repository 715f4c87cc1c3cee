/*
 * Reduces two series of times to a ratio of medians, the spread of the paired ratios, and a
 * verdict that rests on the median ratio alone.
 */
#include "bench/ratio_figures.h"

#include <algorithm>

namespace bench {

// Sorts its own copy; values must not be empty. For 9, 1, 4, 2 the result is (2 + 4) / 2 = 3.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<RatioFigures> ratio_figures(const std::vector<double>& numerator, const std::vector<double>& denominator,
                                          double low, double high) {
  if (numerator.empty() || denominator.empty()) return std::nullopt;
  std::vector<double> paired;
  // Surplus repetitions of the longer side stay unpaired but still count in its median.
  for (std::size_t k = 0; k < std::min(numerator.size(), denominator.size()); ++k) {
    paired.push_back(numerator[k] / denominator[k]);
  }
  const double value = median(numerator) / median(denominator);
  const auto [least, most] = std::minmax_element(paired.begin(), paired.end());
  return RatioFigures{value, *least, *most, value >= low && value <= high};
}

}  // namespace bench
