#pragma once
// The QuickSort timing table: one row per sequence length of 1000, 2000, ... N*1000 numbers.
#include <array>
#include <cstdint>

#include "platform/machine.h"
#include "tables/timing_table.h"
#include "timing/quicksort.h"
#include "toolkit/stopwatch.h"

namespace partbench {

constexpr int LEPES = 1000;
// Different sequences of a row, sorted in turn: a processor learns the comparisons of a sort
// of a few thousand numbers repeated on the very same data, and would time its memory.
constexpr int kPoolSize = 16;

class Partbench {
 public:
  // Makes the table files the command line names, before the dialogue starts.
  explicit Partbench(platform::Machine& machine);
  int run();

  void SOROZATOTGENERAL();
  // Hundredths per sort, with the time of the same restorations alone taken off.
  double IDOSZAMITAS(std::uint64_t sorts);

  std::int16_t N = 0;
  std::int16_t K = 0;
  // The sequences generated for the current row; never rearranged.
  std::array<TEGESZEK, kPoolSize> R0{};
  Sorting sorting;
  double E1 = 0, E2 = 0, E3 = 0;

 private:
  // Copies the sequence of the pool whose turn the repetition is into R, all MAXN numbers.
  void restore(std::uint64_t repetition);
  template <class Sort>
  double time_sort(Sort sort);
  // The row of K thousand numbers, generated and measured.
  void add_row();

  platform::Machine& m_;
  toolkit::Stopwatch stopwatch_;
  tables::TimingTable table_;
};

int run(platform::Machine& machine);

}  // namespace partbench
