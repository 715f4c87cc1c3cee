#pragma once
// The pseudo-random generator of the programs: MT19937 behind the kinds of draw they use.
#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  void seed(std::uint32_t value) { engine_.seed(value); }
  // Uniform in 0..n-1 (n > 0); the same sequence on every standard library.
  std::uint32_t below(std::uint32_t n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(engine_()) * n) >> 32);
  }
  // Uniform in [0, 1).
  double real() { return static_cast<double>(engine_()) / 4294967296.0; }

 private:
  std::mt19937 engine_;  // never seeded: the fixed default state
};

}  // namespace platform
