#pragma once
// The recursion tracer: factorial, Fibonacci and two binomial recursions of typed arguments,
// then the Towers of Hanoi, each shown with its call count and greatest depth.
#include <cstdint>
#include <string_view>

#include "platform/machine.h"
#include "recursion/counted_recursions.h"

namespace rectrace {

class Rectrace {
 public:
  explicit Rectrace(platform::Machine& machine) : con_(machine.console) {}
  int run();

  // The label (with the value when `shown`), the count line, then a key wait.
  void EREDMENYKIIR(std::string_view label, bool shown, std::uint64_t value);

  Calls calls;
  std::uint16_t N = 0;
  std::uint16_t K = 0;
  bool NYOMKOVETES = false;

 private:
  void hanoi_stage();

  platform::Console& con_;
};

int run(platform::Machine& machine);

}  // namespace rectrace
