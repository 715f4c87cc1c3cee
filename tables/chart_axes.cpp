/*
 * Maps row arguments and times to positions on the drawing and chooses the values that get a tick.
 * Each constructor settles its axis's range, and position() and the tick lists then work from that
 * range alone. The linear axis picks a round step to suit its span, while the logarithmic one runs
 * between whole decades and labels them in seconds.
 */
#include "tables/chart_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tables/table_text.h"

namespace tables {
namespace {

constexpr double kTicksWanted = 8;

// Takes the step whose tick count comes closest to kTicksWanted; a tie keeps the smaller step. A
// span of 100 gives 10 ticks at step 10 and 5 at step 20, so 10 wins. A span below 1 skips the
// loop and gets 1.
double tick_step(double span) {
  double best = 1;
  for (double power = 1; power <= span; power *= 10) {
    for (double factor : {1.0, 2.0, 5.0}) {
      const double step = factor * power;
      if (std::abs(span / step - kTicksWanted) < std::abs(span / best - kTicksWanted)) best = step;
    }
  }
  return best;
}

std::string whole_number(double value) { return printed("%.0f", value); }

// A time of 10^exponent seconds with an SI prefix, so the axis has no exponent of its own:
// 100 µs, 1 ms, ... 1 s, 10 s.
std::string seconds(int exponent) {
  static const char* const kPrefixes[] = {"f", "p", "n", "µ", "m", ""};
  // Floor, not truncation, keeps the number at 1 or more: -4 gives -2, hence 100 and "µ". The
  // clamp keeps the index inside kPrefixes.
  const int thousands = std::clamp(static_cast<int>(std::floor(exponent / 3.0)), -5, 0);
  return printed("%g", std::pow(10.0, exponent - 3 * thousands)) + " " + kPrefixes[thousands + 5] + "s";
}

}  // namespace

LinearAxis::LinearAxis(double low, double high, double start, double end) : start_(start), end_(end) {
  // A single value of 50 gets 25..75, and 0 gets -1..1, so position() never divides by zero for
  // finite input.
  const double room = high > low ? (high - low) * 0.04 : std::max(std::abs(low) * 0.5, 1.0);
  low_ = low - room;
  high_ = high + room;
}

double LinearAxis::position(double value) const { return start_ + (value - low_) / (high_ - low_) * (end_ - start_); }

std::vector<Tick> LinearAxis::ticks() const {
  const double step = tick_step(high_ - low_);
  std::vector<Tick> ticks;
  const auto last = static_cast<long>(std::floor(high_ / step));
  // Whole multiples of the step, so no rounding error adds up: 0..100 widens to -4..104, the step
  // is 20, and the ticks are 0 to 100.
  for (auto i = static_cast<long>(std::ceil(low_ / step)); i <= last; ++i) {
    const double value = static_cast<double>(i) * step;
    ticks.push_back({value, whole_number(value)});
  }
  return ticks;
}

// Room of a tenth at each end, so no point lies on the frame.
LogAxis::LogAxis(double low, double high, double start, double end, int unit_exponent)
    : unit_exponent_(unit_exponent),
      first_decade_(static_cast<int>(std::floor(std::log10(low / 1.1)))),
      last_decade_(static_cast<int>(std::ceil(std::log10(high * 1.1)))),
      start_(start),
      end_(end) {
  // Keeps the divisor in position() at least 1.
  last_decade_ = std::max(last_decade_, first_decade_ + 1);
}

double LogAxis::position(double value) const {
  const double fraction = (std::log10(value) - first_decade_) / (last_decade_ - first_decade_);
  return start_ + fraction * (end_ - start_);
}

std::vector<Tick> LogAxis::decades() const {
  std::vector<Tick> ticks;
  for (int exponent = first_decade_; exponent <= last_decade_; ++exponent) {
    ticks.push_back({std::pow(10.0, exponent), seconds(exponent + unit_exponent_)});
  }
  return ticks;
}

std::vector<double> LogAxis::between_decades() const {
  std::vector<double> values;
  for (int exponent = first_decade_; exponent < last_decade_; ++exponent) {
    for (int factor = 2; factor <= 9; ++factor) values.push_back(factor * std::pow(10.0, exponent));
  }
  return values;
}

}  // namespace tables
