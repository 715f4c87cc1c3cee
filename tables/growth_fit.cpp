#include "tables/growth_fit.h"

#include <cmath>

namespace tables {

std::vector<ChartPoint> fit_growth(const std::vector<GrowthRow>& rows) {
  // With the slope fixed at 1 in log space, the best offset is the mean of log(time / growth).
  double log_ratios = 0;
  int measured = 0;
  for (const GrowthRow& row : rows) {
    if (row.time > 0 && row.growth > 0) {
      log_ratios += std::log(row.time / row.growth);
      ++measured;
    }
  }
  std::vector<ChartPoint> curve;
  if (measured == 0) return curve;
  const double scale = std::exp(log_ratios / measured);
  for (const GrowthRow& row : rows) {
    if (row.growth > 0) curve.push_back({row.argument, row.growth * scale});
  }
  return curve;
}

}  // namespace tables
