/*
 * Records calls as they start and end, in one vector with callers ahead of callees, beside a stack
 * of the calls still open. When the vector outgrows its bound a whole level goes, and deeper calls
 * then only raise the count of the open call above them. An ending call passes its count and
 * height to its caller. The order is begin, nested pairs of start and end, then take.
 */
#include "recursion/call_record.h"

#include <algorithm>

namespace rectrace {
namespace {

// Drops the deepest level of `nodes`; returns the depth of the level now deepest. A call of
// that level still open hands its count so far to its caller, which counts the rest.
std::uint16_t drop_deepest_level(std::vector<CallNode>& nodes, std::vector<std::int32_t>& open) {
  std::uint16_t deepest = 0;
  for (const CallNode& node : nodes) deepest = std::max(deepest, node.depth);
  // Only the innermost open call can lie on the deepest level; calls that ended have already
  // passed their counts on. It must be folded in here, because end() ignores that depth
  // afterwards.
  if (!open.empty() && nodes[static_cast<std::size_t>(open.back())].depth == deepest) {
    const CallNode& leaving = nodes[static_cast<std::size_t>(open.back())];
    CallNode& caller = nodes[static_cast<std::size_t>(leaving.parent)];
    caller.calls += leaving.calls;
    caller.height = std::max(caller.height, static_cast<std::uint16_t>(leaving.height + 1));
    open.pop_back();
  }
  std::vector<std::int32_t> moved(nodes.size(), -1);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    CallNode node = nodes[i];
    // Callers precede callees, so the caller's new place is known by now and its entry has already
    // moved down. The loops that call this run only above one node, so the deepest level has a
    // caller.
    if (node.parent >= 0) node.parent = moved[static_cast<std::size_t>(node.parent)];
    if (node.depth == deepest) {
      nodes[static_cast<std::size_t>(node.parent)].cut = true;
      continue;
    }
    moved[i] = static_cast<std::int32_t>(kept);
    nodes[kept++] = node;
  }
  nodes.resize(kept);
  for (std::int32_t& index : open) index = moved[static_cast<std::size_t>(index)];
  return static_cast<std::uint16_t>(deepest - 1);
}

}  // namespace

std::string call_label(Recursion recursion, const Arguments& arguments) {
  const std::string n = std::to_string(arguments.n);
  const std::string n_k = n + "," + std::to_string(arguments.k);
  switch (recursion) {
    case Recursion::fakt: return "Fakt(" + n + ")";
    case Recursion::fibo: return "Fibo(" + n + ")";
    case Recursion::binomp: return "BinomP(" + n_k + ")";
    case Recursion::binoms: return "BinomS(" + n_k + ")";
    case Recursion::hanoi: break;
  }
  return "Hanoi(" + n + ")";
}

void cut_to(CallTree& tree, std::size_t most) {
  // A finished tree has passed its counts up already, so nothing is open. Levels of 1, 2, 4 and 8
  // calls cut to 10 leave 7.
  std::vector<std::int32_t> none_open;
  while (tree.nodes.size() > std::max<std::size_t>(most, 1)) drop_deepest_level(tree.nodes, none_open);
}

void CallRecord::begin(Recursion recursion) {
  tree_ = CallTree{.recursion = recursion};
  open_.clear();
  deepest_kept_ = UINT16_MAX;
}

void CallRecord::start(const Arguments& arguments, std::uint16_t depth) {
  if (depth > deepest_kept_) {
    // Below the last level kept, which is open: its call counts this one.
    CallNode& counting = tree_.nodes[static_cast<std::size_t>(open_.back())];
    ++counting.calls;
    // Under a counting call at depth 5, a call at depth 7 gives height 7 - 5 + 1 = 3.
    counting.height = std::max(counting.height, static_cast<std::uint16_t>(depth - counting.depth + 1));
    counting.cut = true;
    return;
  }
  const std::int32_t caller = open_.empty() ? -1 : open_.back();
  tree_.nodes.push_back({.arguments = arguments, .parent = caller, .depth = depth});
  open_.push_back(static_cast<std::int32_t>(tree_.nodes.size() - 1));
  while (tree_.nodes.size() > std::max<std::size_t>(most_, 1)) deepest_kept_ = drop_deepest_level(tree_.nodes, open_);
}

void CallRecord::end(std::uint64_t result, std::uint16_t depth) {
  // start() has counted this call already and left nothing open for it.
  if (depth > deepest_kept_) return;
  CallNode& ending = tree_.nodes[static_cast<std::size_t>(open_.back())];
  open_.pop_back();
  ending.result = result;
  if (ending.parent < 0) return;
  CallNode& caller = tree_.nodes[static_cast<std::size_t>(ending.parent)];
  caller.calls += ending.calls;
  caller.height = std::max(caller.height, static_cast<std::uint16_t>(ending.height + 1));
}

CallTree CallRecord::take(const Calls& calls) {
  tree_.calls = calls.HIVASSZAM;
  tree_.depth = calls.MAXMELYSEG;
  CallTree taken = std::move(tree_);
  begin(taken.recursion);
  return taken;
}

void Calls::report_start(Arguments arguments) { record->start(arguments, MELYSEG); }
void Calls::report_end(std::uint64_t result) { record->end(result, MELYSEG); }

}  // namespace rectrace
