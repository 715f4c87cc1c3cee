#pragma once
// The QuickSort timing table: one row per sequence length of 1000, 2000, ... N*1000 numbers.
#include <cstdint>

#include "platform/program_main.h"
#include "timing/quicksort.h"
#include "toolkit/stopwatch.h"

namespace partbench {

constexpr int LEPES = 1000;

class Partbench {
 public:
  explicit Partbench(platform::Machine& machine) : m_(machine), stopwatch_(machine.clock) {}
  int run();

  void SOROZATOTGENERAL();
  // Hundredths per sort, with the time of as many copies of R0 taken off.
  double IDOSZAMITAS(std::uint64_t sorts);

  std::int16_t N = 0;
  std::int16_t K = 0;
  TEGESZEK R0{};
  Sorting sorting;
  double E1 = 0, E2 = 0, E3 = 0;

 private:
  template <class Sort>
  double time_sort(Sort sort);

  platform::Machine& m_;
  toolkit::Stopwatch stopwatch_;
};

int run(platform::Machine& machine);

}  // namespace partbench
