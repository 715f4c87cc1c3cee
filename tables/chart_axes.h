#pragma once
// The axes of the timing charts: a linear one for the row argument, a logarithmic one for
// the times, each mapping values to positions on the drawing.
#include <string>
#include <vector>

namespace tables {

struct Tick {
  double value;
  std::string label;
};

class LinearAxis {
 public:
  // Spans low..high with a little room at both ends; a single value gets room around it.
  // Positions run from `start` (low values) to `end`.
  LinearAxis(double low, double high, double start, double end);
  double position(double value) const;
  // Evenly apart by 1, 2 or 5 times a power of ten, at least 1: the row arguments are whole.
  std::vector<Tick> ticks() const;

 private:
  double low_, high_, start_, end_;
};

class LogAxis {
 public:
  // Whole powers of ten around low..high, which are positive, with room to spare; at least
  // one decade. The values are times in 10^unit_exponent seconds.
  LogAxis(double low, double high, double start, double end, int unit_exponent);
  double position(double value) const;
  // Each power of ten, labelled in seconds with an SI prefix: 100 µs, 1 ms, 10 ms ...
  std::vector<Tick> decades() const;
  // 2 to 9 times each power of ten within the axis.
  std::vector<double> between_decades() const;

 private:
  int unit_exponent_, first_decade_, last_decade_;
  double start_, end_;
};

}  // namespace tables
