#pragma once
// The recursion tracer: factorial, Fibonacci and two binomial recursions of typed arguments,
// then the Towers of Hanoi, each shown with its call count and greatest depth; where the
// command line names a file, the calls of each evaluation also go there as a picture.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "recursion/call_record.h"
#include "recursion/counted_recursions.h"

namespace rectrace {

// The option that names the file of the run's call trees.
inline const std::vector<std::string_view> kFileOptions = {"--tree"};

class Rectrace {
 public:
  explicit Rectrace(platform::Machine& machine);
  int run();

  // The label (with the value when `shown`), the count line, then a key wait.
  void EREDMENYKIIR(std::string_view label, bool shown, std::uint64_t value);

  Calls calls;
  std::uint16_t N = 0;
  std::uint16_t K = 0;
  bool NYOMKOVETES = false;

 private:
  // Counting (and recording) from zero, the evaluation's result, then its block.
  void evaluate(Recursion recursion, const Arguments& arguments, const std::function<std::uint64_t()>& evaluation);
  void hanoi_stage();
  void reset(Recursion recursion);
  // The evaluation's calls, kept for the file and shown where the machine shows them.
  void keep_tree();
  // The trees of the run, whole or not at all.
  void write_trees();

  platform::Console& con_;
  platform::Folder& folder_;
  std::string tree_name_;
  std::function<void(const std::string& svg)> show_call_tree_;
  CallRecord record_;
  std::vector<CallTree> trees_;
};

int run(platform::Machine& machine);

}  // namespace rectrace
