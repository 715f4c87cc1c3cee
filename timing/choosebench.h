#pragma once
// The binomial coefficient timing table: one row per K = 0..N with the calls of the two
// recursive forms and the time of one computation by each of the three forms.
#include <cstdint>

#include "platform/machine.h"
#include "tables/timing_table.h"
#include "timing/binomial.h"
#include "toolkit/stopwatch.h"

namespace choosebench {

constexpr std::int16_t MAXN = 25;
// Hundredths of a second that each timing loop runs at least.
constexpr std::uint32_t EDDIG = 50;

class Choosebench {
 public:
  // Makes the table files the command line names, before the dialogue starts.
  explicit Choosebench(platform::Machine& machine);
  int run();

  std::int16_t N = 0;
  std::int16_t K = 0;
  std::uint32_t B = 0;
  Calls calls;
  double E1 = 0, E2 = 0, E3 = 0;

 private:
  // Hundredths per computation of C(N, K) by `form`.
  template <class Form>
  double time_form(Form form);
  // The row of K, measured.
  void add_row();

  platform::Machine& m_;
  toolkit::Stopwatch stopwatch_;
  tables::TimingTable table_;
};

int run(platform::Machine& machine);

}  // namespace choosebench
