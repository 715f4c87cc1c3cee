/*
 * Gathers the ratios that constructors of static objects register before main, then finds both
 * sides' times by name and prints one row for each pair.
 */
#include "bench/ratio_table.h"

#include <cstdio>

#include "bench/ratio_figures.h"
#include "bench/ratios.h"

namespace bench {

std::vector<Ratio>& ratios() {
  // Built on the first call, so registrations from other files' static initialisers work in
  // whatever order those run.
  static std::vector<Ratio> all;
  return all;
}

namespace {

std::vector<double> times_of(const Times& times, const std::string& name) {
  const auto found = times.find(name);
  // An unknown name gives no times, which makes ratio_figures return nothing.
  return found == times.end() ? std::vector<double>{} : found->second;
}

}  // namespace

bool print_ratio_table(const Times& times) {
  bool all_hold = true;
  std::printf("\n%-62s %8s  %-17s  %s\n", "ratio", "median", "spread", "bounds");
  for (const Ratio& r : ratios()) {
    const auto figures = ratio_figures(times_of(times, r.numerator), times_of(times, r.denominator), r.low, r.high);
    if (!figures) continue;  // filtered out of this run
    // One failure settles the result, yet later rows still print; with no rows it stays true.
    all_hold = all_hold && figures->holds;
    const std::string name = r.numerator + " / " + r.denominator;
    std::printf("%-62s %8.3f  %8.3f-%-8.3f  [%.2f, %.2f] %s\n", name.c_str(), figures->median, figures->least,
                figures->most, r.low, r.high, figures->holds ? "ok" : "FAILS");
  }
  return all_hold;
}

}  // namespace bench
