/*
 * Finds the anchor in one pass, then scales the theory by the anchor's time over its growth in a
 * second.
 */
#include "tables/growth_fit.h"

namespace tables {

FittedGrowth fit_growth(const std::vector<GrowthRow>& rows) {
  FittedGrowth fitted;
  const GrowthRow* anchor = nullptr;
  for (const GrowthRow& row : rows) {
    if (row.time > 0 && row.growth > 0 && (anchor == nullptr || row.growth >= anchor->growth)) anchor = &row;
  }
  if (anchor == nullptr) return fitted;
  fitted.anchor = ChartPoint{anchor->argument, anchor->time};
  const double scale = anchor->time / anchor->growth;
  for (const GrowthRow& row : rows) {
    // The anchor keeps its measured time itself, as dividing and multiplying back could round
    // differently.
    if (row.growth > 0) fitted.curve.push_back({row.argument, &row == anchor ? row.time : row.growth * scale});
  }
  return fitted;
}

}  // namespace tables
