#pragma once
// The growth that theory predicts for a measured form, drawn beside its times: the theory's
// values (a count, N log N, ...) scaled to the measured times.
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

// The theory's value at each row whose value is above 0 (a logarithmic axis has no place for
// the others), times the one scale that brings the curve closest to all measured times on a
// logarithmic axis: least squares of the logarithms, so each point weighs alike and no single
// noisy row lifts the curve. Empty when no row has both a time and a value above zero.
std::vector<ChartPoint> fit_growth(const std::vector<GrowthRow>& rows);

}  // namespace tables
