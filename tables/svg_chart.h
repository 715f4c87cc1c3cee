#pragma once
// A timing table as a chart: the measured time of each form against the row argument on a
// logarithmic time axis, beside the growth theory predicts for it, as an SVG image.
#include <string>
#include <vector>

#include "tables/growth_fit.h"

namespace tables {

struct ChartForm {
  std::string name{};    // "QSREK1"
  std::string growth{};  // what the theory grows with, for the legend: "N·log₂N"
  std::vector<GrowthRow> rows{};
};

// Texts in UTF-8; the legend says its own words in the language in use.
struct Chart {
  std::string title{};
  std::string gloss{};  // what goes under the title, if anything
  std::string x_label{};
  std::string y_label{};
  int time_exponent = 0;  // the rows' times are in 10^time_exponent seconds
  std::vector<ChartForm> forms{};
};

// A standalone SVG document. Points with no time above zero are left out: a logarithmic
// axis has no place for them.
std::string svg_chart(const Chart& chart);

// Runs of a table side by side: each run's forms measured, without theory.
struct ChartSeries {
  std::string name{};  // for the legend: which run, where
  std::vector<ChartForm> forms{};
};

struct Comparison {
  std::string title{};
  std::string x_label{};
  std::string y_label{};
  int time_exponent = 0;
  std::vector<ChartSeries> series{};
};

// As svg_chart(), on the same axes: a colour for each run, a shape for each of its forms.
std::string svg_comparison(const Comparison& comparison);

}  // namespace tables
