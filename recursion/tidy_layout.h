#pragma once
// A tree laid out top down, tidily (after Reingold and Tilford): each level a row, a caller
// centred over its first and last callee, no subtree reaching into its neighbour's, and a
// subtree drawn the same wherever it stands.
#include <cstdint>
#include <vector>

namespace rectrace {

// The column of each node, in node widths, the leftmost 0; nodes on one level are at least one
// apart. `parents`: each node's parent, -1 for the root; every parent before its children, and
// children in their order.
std::vector<double> tidy_columns(const std::vector<std::int32_t>& parents);

}  // namespace rectrace
