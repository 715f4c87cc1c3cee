#pragma once
// The report after one run of the benchmarks: each registered ratio from the medians, with the
// spread of the ratios repetition by repetition and its bounds.
#include <map>
#include <string>
#include <vector>

namespace bench {

// Every benchmark's time in each repetition, by its name as registered.
using Times = std::map<std::string, std::vector<double>>;

// True when every ratio measured holds; a ratio with a side left out of the run is not shown.
bool print_ratio_table(const Times& times);

}  // namespace bench
