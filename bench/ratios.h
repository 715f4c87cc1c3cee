#pragma once
// Ratios between benchmarks that the report checks after one run.
#include <string>
#include <vector>

namespace bench {

struct Ratio {
  std::string numerator;  // benchmark names as the library prints them
  std::string denominator;
  double low;  // the ratio must lie in [low, high]
  double high;
};

std::vector<Ratio>& ratios();

struct RegisterRatio {
  RegisterRatio(std::string numerator, std::string denominator, double low, double high) {
    ratios().push_back({std::move(numerator), std::move(denominator), low, high});
  }
};

}  // namespace bench
