#pragma once
// The calls of one evaluation as a tree, for its picture: each call with its arguments, its
// result and its callees, in the order the recursion makes them. The record stays within a
// bound whatever the evaluation makes (HANOI(20) makes 2,097,151 calls): past it the deepest
// levels go, and each call left on the last level counts the calls below it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "recursion/counted_recursions.h"

namespace rectrace {

enum class Recursion { fakt, fibo, binomp, binoms, hanoi };

// A call as the screen names its block, without the colon: "Fibo(2)", "BinomP(4,2)", "Hanoi(3)".
std::string call_label(Recursion recursion, const Arguments& arguments);

struct CallNode {
  Arguments arguments{};
  std::uint64_t result = 0;
  std::int32_t parent = -1;  // the caller's place in the record; -1 for the evaluation's call
  std::uint16_t depth = 0;   // the nesting the bookkeeping counted in the call: 1 for the first
  // The call and every call below it, the counted ones too: how many, and on how many levels.
  std::uint32_t calls = 1;
  std::uint16_t height = 1;
  bool cut = false;  // calls below it are counted, not kept
};

// One evaluation's calls, callers before their callees and callees in the order of the calls.
struct CallTree {
  Recursion recursion = Recursion::fakt;
  std::vector<CallNode> nodes{};
  // The count and the greatest depth of the bookkeeping, as the screen's block shows them.
  std::uint32_t calls = 0;
  std::uint16_t depth = 0;
};

// Drops the deepest levels until at most `most` calls stay: whole levels, the first call
// always, the counts of the dropped calls going to their callers on the last level kept.
void cut_to(CallTree& tree, std::size_t most);

// Takes the reports of a Calls bookkeeping that it is attached to (Calls::record).
class CallRecord {
 public:
  static constexpr std::size_t kKeptCalls = 4096;
  explicit CallRecord(std::size_t most = kKeptCalls) : most_(most) {}

  // An evaluation of `recursion` begins; what was recorded before is forgotten.
  void begin(Recursion recursion);
  // A call at nesting `depth` begins, or the one open at that depth ends.
  void start(const Arguments& arguments, std::uint16_t depth);
  void end(std::uint64_t result, std::uint16_t depth);
  // The evaluation's calls, with the count and the depth of the bookkeeping that reported them.
  CallTree take(const Calls& calls);

 private:
  std::size_t most_;
  CallTree tree_;
  std::vector<std::int32_t> open_;  // the kept calls not yet ended, outermost first
  std::uint16_t deepest_kept_ = UINT16_MAX;
};

}  // namespace rectrace
