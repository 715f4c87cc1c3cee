// What the page calls in the module to put runs of a table on one chart: each run's CSV read by
// the rules the programs write it with, then drawn as the programs draw their charts. The
// runs are gathered between two calls of one page request, never kept beyond it.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/language.h"
#include "tables/csv_table.h"
#include "tables/svg_chart.h"

namespace {

tables::Comparison gathered;
std::string answer;  // the last call's, valid until the next

const char* problem_name(tables::CsvProblem problem) {
  switch (problem) {
    case tables::CsvProblem::kNone: return "ok";
    case tables::CsvProblem::kNoRows: return "rows";
    case tables::CsvProblem::kNoTimes: return "times";
    case tables::CsvProblem::kQuote: return "quote";
    case tables::CsvProblem::kCellCount: return "cells";
    case tables::CsvProblem::kNotANumber: return "number";
  }
  return "rows";
}

}  // namespace

extern "C" {

// "ok", the first column's name and the least and greatest row argument, tab-separated, the
// run taken; or the problem's name and its row, the run left out.
EMSCRIPTEN_KEEPALIVE const char* edition_compare_add(const char* name, const char* csv, std::size_t length) {
  tables::CsvTable table = tables::read_csv_table(std::string_view(csv, length));
  if (table.problem != tables::CsvProblem::kNone) {
    answer = std::string(problem_name(table.problem)) + "\t" + std::to_string(table.problem_row);
    return answer.c_str();
  }
  double low = table.forms.front().rows.front().argument;
  double high = low;
  for (const tables::GrowthRow& row : table.forms.front().rows) {
    low = std::min(low, row.argument);
    high = std::max(high, row.argument);
  }
  answer = "ok\t" + table.argument + "\t" + std::to_string(static_cast<long long>(low)) + "\t" +
           std::to_string(static_cast<long long>(high));
  if (gathered.x_label.empty()) gathered.x_label = table.argument;
  gathered.series.push_back({.name = name, .forms = std::move(table.forms)});
  return answer.c_str();
}

// The runs taken since the last chart, on one chart in the language given; none are kept.
EMSCRIPTEN_KEEPALIVE const char* edition_compare_chart(const char* title, const char* language) {
  platform::use_language(language);
  gathered.title = title;
  gathered.y_label = platform::tr_utf8("egy futás ideje");
  answer = tables::svg_comparison(gathered);
  gathered = {};
  return answer.c_str();
}
}
