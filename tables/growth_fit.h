#pragma once
// The growth that theory predicts for a measured form, drawn beside its times: the theory's
// values (a count, N log N, ...) scaled so that the curve passes through one measured point.
#include <optional>
#include <vector>

namespace tables {

// One row of a form: its argument, the measured time and the theory's value there.
struct GrowthRow {
  double argument;
  double time;
  double growth;
};

struct ChartPoint {
  double x;
  double y;
};

struct FittedGrowth {
  std::vector<ChartPoint> curve;
  // The measured point the curve is scaled through; none when no row has both a time and a
  // growth above zero.
  std::optional<ChartPoint> anchor;
};

// The anchor is the row of the most work by the theory's count (the last of equal ones): there
// the costs that theory leaves out, a call's or a loop's fixed part, weigh least. Rows whose
// theory value is 0 have no place on a logarithmic axis.
FittedGrowth fit_growth(const std::vector<GrowthRow>& rows);

}  // namespace tables
