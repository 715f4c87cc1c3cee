#pragma once
// The Fibonacci timing table: one row per K = 0..N with F(K), the calls of the recursive
// form and the time of one run of each form.
#include <cstdint>

#include "platform/machine.h"
#include "tables/timing_table.h"
#include "timing/fibonacci.h"
#include "toolkit/stopwatch.h"

namespace fibbench {

class Fibbench {
 public:
  // Makes the table files the command line names, before the dialogue starts.
  explicit Fibbench(platform::Machine& machine);
  int run();

  std::uint16_t N = 0;
  std::uint16_t K = 0;
  std::int32_t HIVDB = 0;
  std::int32_t FIB = 0;
  double E1 = 0, E2 = 0;

 private:
  // Hundredths per run of `form` on K.
  template <class Form>
  double time_form(Form form);
  // The row of K, measured.
  void add_row();

  platform::Machine& m_;
  toolkit::Stopwatch stopwatch_;
  tables::TimingTable table_;
};

int run(platform::Machine& machine);

}  // namespace fibbench
